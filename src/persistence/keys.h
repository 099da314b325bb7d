#pragma once
// Every stored-settings key of the game, under its exact text and kind. No other file
// spells a key by hand: settings are read and written through these names, and the
// save-slot keys through the builders below (slot numbers 1..8, in decimal).
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lt::keys {

// ---- Settings and flags ----
inline constexpr const char* kLanguage = "Langvich";          // text: "RU" or "EN"
inline constexpr const char* kSensitivity = "Senc";           // float: look sensitivity number
inline constexpr const char* kSoundVolume = "Grom";           // float: sound bar 0..1
inline constexpr const char* kQuality = "QualitySettings";    // int: quality level 0..5
inline constexpr const char* kControlMode = "cntrla";         // int: 0 or (any other) 1
inline constexpr const char* kJoystickSaved = "s";            // int: 1 = joystick colour and size saved
inline constexpr const char* kJoystickRed = "sr";             // float
inline constexpr const char* kJoystickGreen = "sg";           // float
inline constexpr const char* kJoystickBlue = "sb";            // float
inline constexpr const char* kJoystickAlpha = "sa";           // float
inline constexpr const char* kJoystickSize = "ss";            // float: size slider
inline constexpr const char* kBrightnessHintShown = "ge";     // int: 1 = shown once
inline constexpr const char* kFlashlightIntensity = "fn";     // float: 0 = not stored
inline constexpr const char* kHeadLampIntensity = "lm";       // float
inline constexpr const char* kConsole = "consl";              // int: 1 = console shown
inline constexpr const char* kNoclipUnlocked = "noc";         // int: 1 = unlocked for good
inline constexpr const char* kLightingUnlocked = "Y";         // int: 2 = unlocked for good
inline constexpr const char* kRatingTimer = "Timmer";         // float: seconds to the rating prompt
inline constexpr const char* kRatingNever = "Nevffff";        // int: 1 = never ask again
inline constexpr const char* kPrivacyPolicy = "Privacy Policy";  // text: "Yes" when accepted
inline constexpr const char* kLightingAdUnlocked = "nocLig";  // int: 1 = lighting unlocked by the offer's video
inline constexpr const char* kAdPlaySeconds = "adPlay";       // float: seconds played since the last interstitial

// ---- The slot request and the slot record ----
inline constexpr const char* kSlotRequest = "Save";  // text: "Seve0" new game, "Seve" + n load slot n
inline constexpr const char* kNewGameRequest = "Seve0";

// The four carried items, in slot-record order.
inline constexpr const char* kItemNames[4] = {"Lom", "Fonar", "Vodka", "skotch"};

inline std::string SlotRequest(int n) { return "Seve" + std::to_string(n); }            // "Seve3"
inline std::string SlotUsed(int n) { return "Save" + std::to_string(n); }               // int: 1 = holds a save
inline std::string SlotLevel(int n) { return "SceneOpen" + std::to_string(n); }         // int: level index
inline std::string SlotHealth(int n) { return "Heps" + std::to_string(n); }             // float
// The hero's pose in a slot record: position "X", "Y", "Z" and heading "YR".
inline constexpr const char* kPlayerSuffixes[] = {"X", "Y", "Z", "YR"};
// A loose item's pose in a slot record: position "X", "Y", "Z", angles "XR", "YR", "ZR".
inline constexpr const char* kItemSuffixes[] = {"X", "Y", "Z", "XR", "YR", "ZR"};

namespace detail {
template <std::size_t N>
inline void RequirePart(std::string_view part, const char* const (&allowed)[N], const char* where) {
    for (const char* a : allowed)
        if (part == a) return;
    // A misspelt part would quietly store under a key nothing reads.
    throw std::invalid_argument(std::string(where) + ": no slot key is built with \"" + std::string(part) + "\"");
}
}  // namespace detail

inline std::string SlotPlayer(int n, std::string_view axis) {  // float: "X", "Y", "Z", "YR"
    detail::RequirePart(axis, kPlayerSuffixes, "keys::SlotPlayer");
    return "Save" + std::to_string(n) + "Player" + std::string(axis);
}
// The int flag without a suffix; a float of the item's pose with one of kItemSuffixes.
inline std::string SlotItem(int n, std::string_view item, std::string_view suffix = "") {
    detail::RequirePart(item, kItemNames, "keys::SlotItem");
    if (!suffix.empty()) detail::RequirePart(suffix, kItemSuffixes, "keys::SlotItem");
    return "SaveItm" + std::to_string(n) + std::string(item) + std::string(suffix);
}

}  // namespace lt::keys

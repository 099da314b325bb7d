#pragma once
// The sounds of what happens to the hero and his things, one row each: the clip under
// assets/sounds/ and how loud it plays. They are heard at the hero (no source in the
// level), so an event sounds alike wherever it happens; the master volume and the muting
// of an advert apply to them as to every sound.
#include <cstddef>
#include <iterator>

namespace lt {

struct Services;

enum class Cue {
    PickUp,         // an item taken from where it lies
    IntoHand,       // an item of the bag, or the crowbar, taken in hand or put away
    Throw,          // an item thrown away
    FlashlightOn,
    FlashlightOff,  // also when the battery dies
    BatteryLow,     // the charge falls to kLowBattery
    Charging,       // the hero steps up to a charging point
    HardLanding,    // a fall that hurts
    Bleeding,       // a wound starts to bleed
    Death,
    SecondChance,
    Saved,          // a save written into a cell
    kCount
};

struct CueSound {
    Cue cue;
    const char* clip;
    float volume;
};

inline constexpr CueSound kCueSounds[] = {
    {Cue::PickUp, "pickup.ogg", 0.8f},
    {Cue::IntoHand, "equip.ogg", 0.7f},
    {Cue::Throw, "throw.ogg", 0.8f},
    {Cue::FlashlightOn, "flashlight_on.ogg", 0.7f},
    {Cue::FlashlightOff, "flashlight_off.ogg", 0.7f},
    {Cue::BatteryLow, "battery_low.ogg", 0.6f},
    {Cue::Charging, "charge.ogg", 0.6f},
    {Cue::HardLanding, "land_hard.ogg", 0.9f},
    {Cue::Bleeding, "bleed.ogg", 0.7f},
    {Cue::Death, "death.ogg", 1.0f},
    {Cue::SecondChance, "second_chance.ogg", 0.8f},
    {Cue::Saved, "save.ogg", 0.7f},
};

// The battery charge at which the low-battery warning sounds, once on the way down.
inline constexpr float kLowBattery = 20;

// Every cue has its row, at its own place.
constexpr bool CuesInOrder() {
    if (std::size(kCueSounds) != static_cast<std::size_t>(Cue::kCount)) return false;
    for (std::size_t i = 0; i < std::size(kCueSounds); ++i)
        if (static_cast<std::size_t>(kCueSounds[i].cue) != i) return false;
    return true;
}
static_assert(CuesInOrder(), "kCueSounds needs one row per cue, in the order of Cue");

constexpr const CueSound& SoundOf(Cue cue) { return kCueSounds[static_cast<std::size_t>(cue)]; }
void PlayCue(const Services& services, Cue cue);

}  // namespace lt

#pragma once
// When the game may show an interstitial advert: only between scenes, on arriving in the
// main menu from a game level, and only after a few minutes of play since the last one.
// Never during play, never over the death screen (both are inside a game level), never at
// the start of the game. Every moment that shows one asks here.
namespace lt::interstitial_rule {

inline constexpr int kMainMenu = 0;
inline constexpr float kPlaySecondsBetween = 180;  // three minutes in game levels

inline constexpr bool IsGameLevel(int level) { return level > kMainMenu; }

// `from` is the level just left (-1 at the start of the game), `to` the level arrived in,
// `played` the seconds spent in game levels since the last interstitial.
inline constexpr bool Allows(int from, int to, float played) {
    return IsGameLevel(from) && to == kMainMenu && played >= kPlaySecondsBetween;
}

}  // namespace lt::interstitial_rule

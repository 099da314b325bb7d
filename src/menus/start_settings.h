#pragma once
// What every level applies before its first frame, whichever level the game starts in:
// a look sensitivity of 55 when none usable is stored (so a fresh install turns at once),
// a full volume when none is stored, and the stored volume as the master volume of every
// sound.
namespace lt {

struct Services;

inline constexpr float kLeastSensitivity = 20;    // a stored number below this is replaced
inline constexpr float kStartSensitivity = 55;
inline constexpr float kStartVolume = 1;

void ApplyStartSettings(Services& services);

}  // namespace lt

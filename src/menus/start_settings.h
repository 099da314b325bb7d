#pragma once
// What every level applies before its first frame, whichever level the game starts in:
// a look sensitivity of 55 when none usable is stored (so a fresh install turns at once),
// a full volume when none is stored, and the stored volume as the master volume of every
// sound.
#include "platform/scene/registry.h"

namespace lt {

struct Services;

inline constexpr float kLeastSensitivity = 20;    // a stored number below this is replaced
inline constexpr float kStartSensitivity = 55;
inline constexpr float kStartVolume = 1;

void ApplyStartSettings(Services& services);

// The same for a level that has neither the pause menu nor the settings panel (the
// look-around exercise): applied when the level is built, before any first frame.
class StartSettings : public Component {
public:
    LT_COMPONENT_TYPE(StartSettings)
    void OnCreate() override { ApplyStartSettings(Svc()); }
};

}  // namespace lt

#pragma once
// The trigger volumes that hurt or heal the hero, recognised by their object's name: one
// row each. A zone acts once when the body enters it, or in every physics step while the
// body is inside, by seconds of the step or by the step itself. Hard landings on "Ears"
// depend on the fall and are the movement controller's own.
#include <string_view>

namespace lt {

struct DamageZone {
    enum Rate { OnEntry, PerSecond, PerStep };
    const char* name;     // the zone object's name
    Rate rate;
    float health;         // added to Heps: once, per second of the step, or per step
    float bleed;          // the bleed it starts; 0 starts none
    bool stopsBleeding;   // the red on screen stops while inside (where bleeding is on)
    const char* log;      // the development log line, as it has always read
};

inline constexpr DamageZone kDamageZones[] = {
    {"Amo", DamageZone::OnEntry, -20, 8, false, "-20"},
    {"Bum-6.5", DamageZone::OnEntry, -25, 10, false, "-25"},
    {"HAHA", DamageZone::PerSecond, 24, 0, true, "+12"},
    {"Damag1", DamageZone::PerSecond, -18, 15, false, "-16"},
    {"Damag2", DamageZone::PerSecond, -1, 7, false, "-1f"},
    {"HepZone", DamageZone::PerStep, -0.5f, 7, false, "-0.5f"},
};

// The zone of an object name, if it is one.
inline const DamageZone* DamageZoneNamed(std::string_view name) {
    for (const DamageZone& z : kDamageZones)
        if (name == z.name) return &z;
    return nullptr;
}

}  // namespace lt

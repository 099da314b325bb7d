#pragma once
// Turns the hero about the vertical, keeping pitch and roll: the maze pads' turns.
#include "platform/scene/transform.h"

namespace lt {

inline void TurnYaw(Transform& hero, float degrees) {
    const Vec3 e = hero.EulerAngles();
    hero.SetEulerAngles({e.x, e.y + degrees, e.z});
}

}  // namespace lt

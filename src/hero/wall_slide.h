#pragma once
// Keeps the hero's walk out of walls. The walk puts the body where it asks to go and leaves
// the physics step to push it out of what it entered; a step pushes back only part of the
// way, so a body pressed on against a wall would sink further each step, and pass through
// a thin one. The walk is cut where the capsule meets a wall, and the rest slides along it.
#include "platform/math/vec.h"

namespace lt {

class GameObject;
class PhysicsQueries;

struct WallSlideDef {
    float radius = 0.35f;     // the capsule's
    float halfSpan = 0.515f;  // from its centre to the centres of its end caps
};

// The part of `move` (level, in metres) a capsule standing upright at `from` can walk. What
// blocks: solid colliders that are not `self`'s and move only when code moves them (static
// ones and kinematic bodies). Triggers and loose bodies do not: the walk shoves those
// aside. Anything lower than the bottom cap's centre is left to the step (ramps, sills).
Vec3 SlideAlongWalls(PhysicsQueries& physics, const GameObject& self, Vec3 from, Vec3 move, const WallSlideDef& def);

}  // namespace lt

/*
 * Captures a capsule collider's fields as a ColliderShape and checks earlier captures for changes.
 */
#include "platform/physics/capsule_collider.h"

namespace lt {

ColliderShape CapsuleCollider::Describe() const {
    ColliderShape s;
    s.kind = ColliderShape::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    // Axis() replaces an out-of-range direction with Y, here and in Matches.
    s.axis = Axis();
    return s;
}

bool CapsuleCollider::Matches(const ColliderShape& s) const {
    return s.center == center && s.radius == radius && s.height == height && s.axis == Axis();
}

}  // namespace lt

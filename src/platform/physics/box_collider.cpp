/*
 * Captures a box collider's centre and size as a ColliderShape and checks an earlier capture
 * against the current fields.
 */
#include "platform/physics/box_collider.h"

namespace lt {

ColliderShape BoxCollider::Describe() const {
    ColliderShape s;
    s.kind = ColliderShape::Box;
    s.center = center;
    s.size = size;
    return s;
}

bool BoxCollider::Matches(const ColliderShape& s) const { return s.center == center && s.size == size; }

}  // namespace lt

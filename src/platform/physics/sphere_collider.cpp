/*
 * Copies the raw centre and radius, without the object's scale, into a shape description, and
 * compares such a description with the current fields.
 */
#include "platform/physics/sphere_collider.h"

namespace lt {

ColliderShape SphereCollider::Describe() const {
    ColliderShape s;
    s.kind = ColliderShape::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

bool SphereCollider::Matches(const ColliderShape& s) const { return s.center == center && s.radius == radius; }

}  // namespace lt

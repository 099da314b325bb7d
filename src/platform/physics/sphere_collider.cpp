#include "platform/physics/sphere_collider.h"

namespace lt {

ColliderShape SphereCollider::Describe() const {
    ColliderShape s;
    s.kind = ColliderShape::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

}  // namespace lt

#include "platform/physics/capsule_collider.h"

namespace lt {

ColliderShape CapsuleCollider::Describe() const {
    ColliderShape s;
    s.kind = ColliderShape::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    s.axis = direction >= X && direction <= Z ? direction : Y;
    return s;
}

}  // namespace lt

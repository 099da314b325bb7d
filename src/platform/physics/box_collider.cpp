#include "platform/physics/box_collider.h"

namespace lt {

ColliderShape BoxCollider::Describe() const {
    ColliderShape s;
    s.kind = ColliderShape::Box;
    s.center = center;
    s.size = size;
    return s;
}

}  // namespace lt

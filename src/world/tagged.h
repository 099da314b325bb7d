#pragma once
// Whether a collider that touched a trigger belongs to an object with the tag: its own
// object, or the object of the body it is part of (a collider on a child of the body).
#include <string_view>

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"

namespace lt {

inline bool Tagged(Collider& other, std::string_view tag) {
    if (other.Object().tag == tag) return true;
    RigidBody* body = other.AttachedBody();
    return body && body->Object().tag == tag;
}

}  // namespace lt

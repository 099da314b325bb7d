#pragma once
// Whether a collider that entered or left a volume is the hero's: its own object's tag,
// or that of the body it belongs to, is "Player".
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"

namespace lt {

inline GameObject* HeroOf(Collider& other) {
    if (other.Object().tag == "Player") return &other.Object();
    RigidBody* body = other.AttachedBody();
    if (body && body->Object().tag == "Player") return &body->Object();
    return nullptr;
}

inline bool IsHero(Collider& other) { return HeroOf(other) != nullptr; }

}  // namespace lt

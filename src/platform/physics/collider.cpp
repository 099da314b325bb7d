#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"
#include "platform/services/services.h"

namespace lt {

Collider::~Collider() {
    // Nothing is told from here: the derived part of this collider is already gone.
    if (world_) world_->Remove(*this, false);
}

RigidBody* Collider::AttachedBody() const {
    for (const Transform* t = &Trans(); t; t = t->Parent())
        if (RigidBody* body = t->Object().GetComponent<RigidBody>()) return body;
    return nullptr;
}

void Collider::OnCreate() {
    Svc().physicsWorld->Add(*this);
}

void Collider::OnRemove() {
    if (world_) world_->Remove(*this);
}

}  // namespace lt

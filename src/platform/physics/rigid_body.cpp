/*
 * Holds a body's settings and passes its motion to the physics world. While a proxy is attached,
 * velocities live in the Bullet body; otherwise they sit in the component's own fields.
 * PhysicsWorld::Add seeds the Bullet body from those fields, and PhysicsWorld::Remove copies its
 * velocities back.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/physics_proxies.h"
#include "platform/physics/physics_world.h"
#include "platform/services/services.h"

namespace lt {

// Remove clears world_, so this does nothing once OnRemove has run; otherwise it keeps the proxy
// from pointing at a destroyed component.
RigidBody::~RigidBody() {
    if (world_) world_->Remove(*this);
}

void RigidBody::Fields(FieldVisitor& v) {
    v("mass", mass);
    v("drag", drag);
    v("angularDrag", angularDrag);
    v("useGravity", useGravity);
    v("isKinematic", isKinematic);
    v("freezePositionX", freezePositionX);
    v("freezePositionY", freezePositionY);
    v("freezePositionZ", freezePositionZ);
    v("freezeRotationX", freezeRotationX);
    v("freezeRotationY", freezeRotationY);
    v("freezeRotationZ", freezeRotationZ);
}

Vec3 RigidBody::Velocity() const { return proxy_ ? physics::FromBt(proxy_->body->getLinearVelocity()) : velocity_; }

void RigidBody::SetVelocity(Vec3 velocity) {
    if (proxy_) {
        proxy_->body->setLinearVelocity(physics::ToBt(velocity));
        // Setting a velocity does not wake a sleeping Bullet body by itself.
        proxy_->body->activate();
    } else {
        velocity_ = velocity;
    }
}

Vec3 RigidBody::AngularVelocity() const {
    return proxy_ ? physics::FromBt(proxy_->body->getAngularVelocity()) : angularVelocity_;
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (proxy_) {
        proxy_->body->setAngularVelocity(physics::ToBt(velocity));
        proxy_->body->activate();
    } else {
        angularVelocity_ = velocity;
    }
}

// Without a proxy, or with one not in Bullet's world, the answer is false.
bool RigidBody::Sleeping() const { return proxy_ && proxy_->inWorld && !proxy_->body->isActive(); }

unsigned RigidBody::Constraints() const {
    return (freezePositionX ? kFreezePositionX : 0) | (freezePositionY ? kFreezePositionY : 0) |
           (freezePositionZ ? kFreezePositionZ : 0) | (freezeRotationX ? kFreezeRotationX : 0) |
           (freezeRotationY ? kFreezeRotationY : 0) | (freezeRotationZ ? kFreezeRotationZ : 0);
}

// Replaces all six switches: 10 (2 + 8) freezes position X and Z and frees the rest.
void RigidBody::SetConstraints(unsigned flags) {
    freezePositionX = flags & kFreezePositionX;
    freezePositionY = flags & kFreezePositionY;
    freezePositionZ = flags & kFreezePositionZ;
    freezeRotationX = flags & kFreezeRotationX;
    freezeRotationY = flags & kFreezeRotationY;
    freezeRotationZ = flags & kFreezeRotationZ;
}

void RigidBody::OnCreate() {
    // Adopt may have added this body already; Add then returns at once.
    Svc().physicsWorld->Add(*this);
}

void RigidBody::OnRemove() {
    if (world_) world_->Remove(*this);
}

}  // namespace lt

// Mirroring the scene into Bullet before a step or a ray cast: the colliders' side.
// Change detection is cheap: a transform's version sum and lineage say whether anything
// moved; fields are compared with what was last applied.
#include <exception>

#include "platform/loop/log.h"
#include "platform/physics/physics_proxies.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/scene.h"

namespace lt {

using namespace physics;

namespace {

btTransform WorldPose(const ColliderProxy& c) {
    const Transform& t = c.component->Trans();
    Quat rot = t.Rotation();
    return Pose(t.Position() + rot * Scale(c.built.center, c.scale), rot);
}

// The collider's pose in its body's frame, center included.
btTransform LocalPose(ColliderProxy& c, const BodyProxy& b) {
    const Transform& ct = c.component->Trans();
    const Transform& bt = b.component->Trans();
    Vec3 offset = Scale(c.built.center, c.scale);
    if (&ct == &bt) {
        c.relVersion = 0;
        return Pose(offset, Quat::Identity());
    }
    Quat inv = bt.Rotation().Inverse();
    Quat rel = (inv * ct.Rotation()).Normalized();
    Vec3 at = inv * (ct.Position() - bt.Position());
    c.relVersion = ct.Version() - bt.Version();
    return Pose(at + rel * offset, rel);
}

}  // namespace

PhysicsWorld::BodyProxy* PhysicsWorld::FindBody(const Collider& collider) const {
    RigidBody* rb = collider.AttachedBody();
    return rb && rb->world_ == this ? rb->proxy_ : nullptr;
}

void PhysicsWorld::Sync() {
    if (syncing_) return;
    syncing_ = true;
    if (!(gravity_ == appliedGravity_)) settingsDirty_ = true;
    activeTriggers_ = 0;
    ridingTriggers_ = 0;
    for (auto& b : bodies_) SyncBodyState(*b);
    for (std::size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i]);
    topologyDirty_ = false;
    RebuildCompounds();
    for (auto& b : bodies_) SyncBody(*b);
    settingsDirty_ = false;
    appliedGravity_ = gravity_;
    FollowBodies();
    Compact();
    retired_.clear();
    needsSync_ = false;
    syncing_ = false;
}

// ---- Colliders ----

void PhysicsWorld::SyncCollider(ColliderProxy& c) {
    if (c.dead) return;
    Collider& comp = *c.component;
    bool active = comp.IsActiveAndEnabled();
    Stamp stamp = ReadStamp(comp.Trans());
    // Most colliders stay as they were from one step to the next: then nothing more is
    // worked out (the shape was made from these very fields at this scale).
    if (stamp == c.stamp && active == c.active && comp.isTrigger == c.trigger && !topologyDirty_ && !c.placeDirty &&
        (!active || (c.hasShape && comp.Matches(c.built)))) {
        if (active) CountTrigger(c);
        return;
    }
    bool chainChanged = stamp.chain != c.stamp.chain;
    bool moved = chainChanged || stamp.version != c.stamp.version;
    BodyProxy* body = (topologyDirty_ || chainChanged || c.placeDirty) ? FindBody(comp) : c.body;
    Vec3 scale = moved ? comp.Trans().LossyScale() : c.scale;
    ColliderShape desc = comp.Describe();
    bool movable = body != nullptr || comp.isTrigger;
    bool reshape = !c.hasShape || !(desc == c.built) || !(scale == c.builtScale) ||
                   (desc.kind == ColliderShape::Mesh && movable != c.builtMovable);
    bool replace = c.placeDirty || active != c.active || body != c.body || comp.isTrigger != c.trigger ||
                   (reshape && active);
    c.stamp = stamp;
    c.scale = scale;
    if (!replace) {
        if (active && moved) UpdateColliderPose(c, chainChanged);
        if (active) CountTrigger(c);
        return;
    }
    Detach(c);
    c.body = body;
    c.trigger = comp.isTrigger;
    c.active = active;
    c.placeDirty = false;
    if (!active) return;
    if (reshape && !BuildShape(c, desc, movable)) return;
    Attach(c);
    CountTrigger(c);
}

void PhysicsWorld::CountTrigger(const ColliderProxy& c) {
    if (!c.trigger || !c.inWorld) return;
    ++activeTriggers_;
    if (c.body) ++ridingTriggers_;
}

bool PhysicsWorld::BuildShape(ColliderProxy& c, const ColliderShape& desc, bool movable) {
    // A compound may still point at the old shape until it is rebuilt in this sync.
    if (c.shape) retired_.push_back(std::move(c.shape));
    c.built = desc;
    c.builtScale = c.scale;
    c.builtMovable = movable;
    c.hasShape = true;
    try {
        BuiltShape made = MakeShape(desc, c.scale, movable);
        c.shape = std::move(made.shape);
        c.meshKeep = std::move(made.keep);
        return true;
    } catch (const std::exception& e) {
        // Reported once: the collider is left out until its description changes.
        Collider& comp = *c.component;
        comp.Svc().diag->Line(comp.Object().Path() + " " + comp.TypeName() + ": " + e.what() + "; it takes no part in physics");
        return false;
    }
}

void PhysicsWorld::Detach(ColliderProxy& c) {
    if (c.inWorld) RemoveObject(*c.object);
    c.inWorld = false;
    if (c.body) c.body->compoundDirty = true;
    c.childIndex = -1;
}

void PhysicsWorld::Attach(ColliderProxy& c) {
    if (!c.shape) return;
    if (c.body) {
        c.local = LocalPose(c, *c.body);
        if (!c.trigger) {
            c.body->compoundDirty = true;
            return;
        }
    }
    if (!c.object) {
        c.object = std::make_unique<btCollisionObject>();
        c.object->setUserPointer(&c);
        c.object->setUserIndex(kColliderProxy);
        c.object->setFriction(kFriction);
        c.object->setRestitution(0);
    }
    btCollisionObject& o = *c.object;
    o.setCollisionShape(c.shape.get());
    int response = c.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (c.body) {
        // A trigger riding on a body: placed after each step by FollowBodies.
        o.setCollisionFlags(response | btCollisionObject::CF_KINEMATIC_OBJECT);
        o.forceActivationState(DISABLE_DEACTIVATION);
        o.setWorldTransform(c.body->body->getWorldTransform() * c.local);
        AddObject(o, kGroupBodyTrigger, kMaskBodyTrigger);
    } else {
        // Static: asleep, so only a move of its object updates its bounds.
        o.setCollisionFlags(response | btCollisionObject::CF_STATIC_OBJECT);
        o.forceActivationState(ISLAND_SLEEPING);
        o.setWorldTransform(WorldPose(c));
        AddObject(o, c.trigger ? kGroupTrigger : kGroupStatic, c.trigger ? kMaskTrigger : kMaskStatic);
    }
    c.inWorld = true;
}

void PhysicsWorld::UpdateColliderPose(ColliderProxy& c, bool chainChanged) {
    if (!c.shape) return;
    if (!c.body) {
        if (!c.inWorld) return;
        btTransform t = WorldPose(c);
        if (t == c.object->getWorldTransform()) return;
        bool solid = c.object->hasContactResponse();
        if (solid) WakeAround(*c.object);
        c.object->setWorldTransform(t);
        world_->updateSingleAabb(c.object.get());
        if (solid) WakeAround(*c.object);
        return;
    }
    // On a body: only a move between the body's object and this one changes anything.
    BodyProxy& b = *c.body;
    if (&c.component->Object() == &b.component->Object()) return;
    unsigned rel = c.stamp.version - b.component->Trans().Version();
    if (rel == c.relVersion && !chainChanged) return;
    btTransform local = LocalPose(c, b);
    if (local == c.local) return;
    c.local = local;
    if (c.trigger) return;
    if (c.childIndex >= 0 && b.compound && !b.compoundDirty) {
        if (b.inWorld) WakeAround(*b.body);
        b.body->activate();
        b.compound->updateChildTransform(c.childIndex, local, true);
        if (b.inWorld) world_->updateSingleAabb(b.body.get());
    } else {
        b.compoundDirty = true;
    }
}

void PhysicsWorld::FollowBodies() {
    if (ridingTriggers_ == 0) return;
    for (auto& c : colliders_) {
        if (c->dead || !c->inWorld || !c->body || !c->trigger) continue;
        c->object->setWorldTransform(c->body->body->getWorldTransform() * c->local);
        world_->updateSingleAabb(c->object.get());
    }
}

void PhysicsWorld::Compact() {
    if (delivering_) return;
    std::erase_if(colliders_, [](const std::unique_ptr<ColliderProxy>& c) { return c->dead; });
    std::erase_if(bodies_, [](const std::unique_ptr<BodyProxy>& b) { return b->dead; });
}

}  // namespace lt

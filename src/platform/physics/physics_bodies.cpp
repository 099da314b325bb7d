// The bodies' side of the mirroring: their fields, shapes and poses into Bullet before a
// step, the requested moves, and the new poses back to the transforms after it.
#include <algorithm>
#include <cmath>

#include "platform/physics/physics_proxies.h"
#include "platform/physics/physics_world.h"

namespace lt {

using namespace physics;

namespace {

// Drag as a fraction of velocity lost per step, 1 / (1 + drag dt), turned into Bullet's
// damping, which takes (1 - d)^dt.
float Damping(float drag, float dt) {
    if (drag <= 0 || dt <= 0) return 0;
    double kept = 1.0 / (1.0 + static_cast<double>(dt) * drag);
    return static_cast<float>(std::clamp(1.0 - std::pow(kept, 1.0 / dt), 0.0, 1.0));
}

bool Differs(Vec3 a, Vec3 b) {
    return std::fabs(a.x - b.x) > 1e-6f || std::fabs(a.y - b.y) > 1e-6f || std::fabs(a.z - b.z) > 1e-6f;
}
bool Differs(const Quat& a, const Quat& b) {
    return std::fabs(a.x - b.x) > 1e-6f || std::fabs(a.y - b.y) > 1e-6f || std::fabs(a.z - b.z) > 1e-6f ||
           std::fabs(a.w - b.w) > 1e-6f;
}

}  // namespace

// ---- Bodies ----

void PhysicsWorld::SyncBodyState(BodyProxy& b) {
    if (b.dead) return;
    Stamp stamp = ReadStamp(b.component->Trans());
    if (!(stamp == b.stamp)) b.poseDirty = true;
    b.stamp = stamp;
    bool active = b.component->Object().ActiveInHierarchy();
    if (active == b.active) return;
    b.active = active;
    if (!active) {
        if (b.inWorld) {
            WakeAround(*b.body);
            world_->removeRigidBody(b.body.get());
        }
        b.inWorld = false;
        return;
    }
    // Shown again: it starts at rest where its transform now is.
    if (b.everActive) {
        b.body->setLinearVelocity(btVector3(0, 0, 0));
        b.body->setAngularVelocity(btVector3(0, 0, 0));
    }
    b.everActive = true;
    b.poseDirty = true;
}

void PhysicsWorld::ApplyMass(BodyProxy& b) {
    btRigidBody& body = *b.body;
    const BodySettings& s = b.applied;
    if (s.isKinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        // Zero mass marks a body static; a kinematic one must stay among the moving bodies
        // so Bullet works out its velocity from its moves.
        body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                               btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        float mass = std::max(s.mass, 1e-6f);
        btVector3 inertia(mass / 6, mass / 6, mass / 6);  // a unit box when it has no shape
        if (!b.solids.empty()) b.body->getCollisionShape()->calculateLocalInertia(mass, inertia);
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(mass, inertia);
    }
    body.updateInertiaTensor();
    // Bullet lets a kinematic body sleep, and a sleeping one pushes nothing.
    body.forceActivationState(s.isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body.setDeactivationTime(0);
}

void PhysicsWorld::SyncBody(BodyProxy& b) {
    if (b.dead || !b.active) return;
    RigidBody& rb = *b.component;
    btRigidBody& body = *b.body;
    BodySettings s{rb.mass, rb.drag, rb.angularDrag, rb.useGravity, rb.isKinematic, rb.Constraints()};
    bool changed = !(s == b.applied);
    if (s.isKinematic != b.applied.isKinematic) {
        if (b.inWorld) {
            WakeAround(body);
            world_->removeRigidBody(&body);
        }
        b.inWorld = false;
        b.massDirty = true;
    }
    if (s.mass != b.applied.mass) b.massDirty = true;
    b.applied = s;
    if (b.massDirty) ApplyMass(b);
    if (changed || b.massDirty || settingsDirty_) {
        body.activate();
        bool falls = s.useGravity && !s.isKinematic;
        body.setGravity(falls ? ToBt(gravity_) : btVector3(0, 0, 0));
        body.setDamping(Damping(s.drag, step_), Damping(s.angularDrag, step_));
        auto free = [&](unsigned bit) { return (s.constraints & bit) ? 0.0f : 1.0f; };
        body.setLinearFactor(btVector3(free(RigidBody::kFreezePositionX), free(RigidBody::kFreezePositionY),
                                       free(RigidBody::kFreezePositionZ)));
        body.setAngularFactor(btVector3(free(RigidBody::kFreezeRotationX), free(RigidBody::kFreezeRotationY),
                                        free(RigidBody::kFreezeRotationZ)));
    }
    b.massDirty = false;
    if (b.poseDirty) {
        Vec3 pos = rb.Trans().Position();
        Quat rot = rb.Trans().Rotation();
        if (!(pos == b.pos) || !(rot == b.rot)) {
            // Moved by its transform: a teleport, keeping the velocity.
            if (b.inWorld) WakeAround(body);
            body.activate();
            btTransform t = Pose(pos, rot);
            body.setWorldTransform(t);
            body.setInterpolationWorldTransform(t);
            b.pos = pos;
            b.rot = rot;
            if (b.inWorld) world_->updateSingleAabb(&body);
        }
        b.poseDirty = false;
    }
    if (!b.inWorld) {
        bool solid = !b.solids.empty();
        b.group = !solid ? 0 : s.isKinematic ? kGroupKinematic : kGroupBody;
        int mask = !solid ? 0 : s.isKinematic ? kMaskKinematic : kMaskBody;
        world_->addRigidBody(&body, b.group, mask);
        body.activate();
        b.inWorld = true;
    }
}

void PhysicsWorld::RebuildCompounds() {
    bool any = false;
    for (auto& b : bodies_)
        if (!b->dead && b->compoundDirty) {
            b->solids.clear();
            any = true;
        }
    if (!any) return;
    for (auto& c : colliders_)
        if (!c->dead && c->active && c->shape && c->body && !c->trigger && c->body->compoundDirty)
            c->body->solids.push_back(c.get());
    for (auto& b : bodies_)
        if (!b->dead && b->compoundDirty) RebuildCompound(*b);
}

void PhysicsWorld::RebuildCompound(BodyProxy& b) {
    // A new shape means new collision algorithms: the body goes out and back in.
    if (b.inWorld) {
        WakeAround(*b.body);
        world_->removeRigidBody(b.body.get());
    }
    b.inWorld = false;
    if (b.compound) retired_.push_back(std::move(b.compound));
    if (b.solids.empty()) {
        b.body->setCollisionShape(b.placeholder.get());
    } else if (b.solids.size() == 1 && b.solids[0]->local == btTransform::getIdentity()) {
        // The usual case, one collider centred on the body: no compound in between.
        b.body->setCollisionShape(b.solids[0]->shape.get());
        b.solids[0]->childIndex = 0;
    } else {
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
        for (std::size_t i = 0; i < b.solids.size(); ++i) {
            b.compound->addChildShape(b.solids[i]->local, b.solids[i]->shape.get());
            b.solids[i]->childIndex = static_cast<int>(i);
        }
        b.body->setCollisionShape(b.compound.get());
    }
    b.compoundDirty = false;
    b.massDirty = true;
}

// ---- Moves and write-back ----

void PhysicsWorld::ApplyMoves() {
    for (auto& bp : bodies_) {
        BodyProxy& b = *bp;
        b.wrotePos.reset();
        b.wroteRot.reset();
        if (b.dead) continue;
        RigidBody& rb = *b.component;
        btRigidBody& body = *b.body;
        if (rb.movePosition_ || rb.moveRotation_) {
            if (b.active && b.inWorld) {
                WakeAround(body);
                body.activate();
                btTransform t = body.getWorldTransform();
                if (rb.movePosition_) t.setOrigin(ToBt(*rb.movePosition_));
                if (rb.moveRotation_) t.setRotation(ToBt(*rb.moveRotation_));
                body.setWorldTransform(t);
                if (b.applied.isKinematic) {
                    // The old pose stays as Bullet's interpolation pose: the step turns the
                    // move into a velocity that pushes dynamic bodies aside.
                    b.wrotePos = rb.movePosition_;
                    b.wroteRot = rb.moveRotation_;
                } else {
                    body.setInterpolationWorldTransform(t);
                }
            }
            rb.movePosition_.reset();
            rb.moveRotation_.reset();
        }
        // Bullet's factors hold back impulses and forces but not a velocity set by code.
        if (b.active && !b.applied.isKinematic && b.applied.constraints) {
            body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
            body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
        }
    }
}

void PhysicsWorld::WriteBack() {
    // Parents first, so a child's world pose is set against its parent's new one.
    std::vector<BodyProxy*> order;
    order.reserve(bodies_.size());
    // A sleeping body did not move.
    for (auto& b : bodies_)
        if (!b->dead && b->active && b->inWorld && b->body->isActive()) order.push_back(b.get());
    std::stable_sort(order.begin(), order.end(), [](const BodyProxy* x, const BodyProxy* y) { return x->stamp.depth < y->stamp.depth; });
    for (BodyProxy* b : order) {
        Transform& t = b->component->Trans();
        bool wrote = false;
        if (b->applied.isKinematic) {
            if (b->wrotePos) { t.SetPosition(*b->wrotePos); b->pos = *b->wrotePos; wrote = true; }
            if (b->wroteRot) { t.SetRotation(*b->wroteRot); b->rot = *b->wroteRot; wrote = true; }
        } else {
            const btTransform& w = b->body->getWorldTransform();
            Vec3 pos = FromBt(w.getOrigin());
            Quat rot = FromBt(w.getRotation());
            if (Differs(pos, b->pos)) { t.SetPosition(pos); b->pos = pos; wrote = true; }
            if (Differs(rot, b->rot)) { t.SetRotation(rot); b->rot = rot; wrote = true; }
        }
        if (wrote) b->stamp = ReadStamp(t);
    }
}

}  // namespace lt

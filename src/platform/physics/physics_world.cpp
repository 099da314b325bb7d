// The physics world's set-up, its registry of bodies and colliders, and the fixed step.
#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/physics/physics_proxies.h"
#include "platform/scene/scene.h"

namespace lt {

using namespace physics;

namespace {

// Trigger pairs get their own pass after the step; the solver's pass leaves them alone,
// so a trigger costs no contact work inside the step.
void SolidPairsOnly(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!a->hasContactResponse() || !b->hasContactResponse()) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

int IndexOf(const Component& c) {
    const auto& all = c.Object().Components();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].get() == &c) return static_cast<int>(i);
    return 0;
}

}  // namespace

Stamp physics::ReadStamp(const Transform& t) { return {t.Version(), t.Lineage(), t.Depth()}; }

PhysicsWorld::PhysicsWorld() {
    // Bullet's pools are made whole up front and every page of them is written at once
    // (4096 contacts and algorithms each by default, about 5 MB). A level's contacts fit a
    // few hundred, and a busier scene simply allocates beyond the pools, the same contacts.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 256;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    config_ = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    dispatcher_->setNearCallback(SolidPairsOnly);
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    // Gravity is set per body (useGravity); static objects sleep and only update when moved.
    world_->setGravity(btVector3(0, 0, 0));
    world_->setForceUpdateAllAabbs(false);
    // Fixed solver settings and no random ordering: the same inputs give the same steps.
    btContactSolverInfo& info = world_->getSolverInfo();
    info.m_numIterations = 10;
    info.m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
    manifolds_ = std::make_unique<btManifoldArray>();
}

PhysicsWorld::~PhysicsWorld() { DropAll(); }

// A solid static collider coming or going changes what the bodies near it rest on.
void PhysicsWorld::AddObject(btCollisionObject& object, int group, int mask) {
    world_->addCollisionObject(&object, group, mask);
    if (object.hasContactResponse()) WakeAround(object);
}

void PhysicsWorld::RemoveObject(btCollisionObject& object) {
    if (object.hasContactResponse()) WakeAround(object);
    world_->removeCollisionObject(&object);
}

void PhysicsWorld::WakeAround(const btCollisionObject& object) {
    const btBroadphaseProxy* h = object.getBroadphaseHandle();
    if (h) WakeAround(FromBt(h->m_aabbMin), FromBt(h->m_aabbMax));
}

void PhysicsWorld::WakeAround(Vec3 min, Vec3 max) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (o->getInternalType() == btCollisionObject::CO_RIGID_BODY && !o->isStaticOrKinematicObject() &&
                !o->isActive())
                o->activate();
            return true;
        }
    } waker;
    // A resting contact may leave a hair's gap between the two bounds.
    const Vec3 gap{0.05f, 0.05f, 0.05f};
    broadphase_->aabbTest(ToBt(min - gap), ToBt(max + gap), waker);
}

// ---- Registry ----

void PhysicsWorld::Add(Collider& collider) {
    if (collider.world_) return;  // already here, or in another world
    auto p = std::make_unique<ColliderProxy>();
    p->component = &collider;
    p->objectId = collider.Object().Id();
    p->componentIndex = IndexOf(collider);
    p->placeDirty = true;
    collider.world_ = this;
    collider.proxy_ = p.get();
    colliders_.push_back(std::move(p));
    needsSync_ = true;
}

void PhysicsWorld::Remove(Collider& collider, bool tellOthers) {
    if (collider.world_ != this || !collider.proxy_) return;
    ColliderProxy& p = *collider.proxy_;
    LeaveRemoved(p, tellOthers);
    Detach(p);
    p.component = nullptr;
    p.dead = true;
    collider.world_ = nullptr;
    collider.proxy_ = nullptr;
    needsSync_ = true;
}

void PhysicsWorld::Add(RigidBody& rb) {
    if (rb.world_) return;
    auto p = std::make_unique<BodyProxy>();
    p->component = &rb;
    p->placeholder = std::make_unique<btSphereShape>(0.05f);
    p->pos = rb.Trans().Position();
    p->rot = rb.Trans().Rotation();
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, p->placeholder.get());
    info.m_startWorldTransform = Pose(p->pos, p->rot);
    info.m_friction = kFriction;
    info.m_restitution = 0;
    p->body = std::make_unique<btRigidBody>(info);
    p->body->setUserPointer(p.get());
    p->body->setUserIndex(kBodyProxy);
    p->body->setFlags(p->body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    p->body->setSleepingThresholds(kSleepLinear, kSleepAngular);
    p->body->setLinearVelocity(ToBt(rb.velocity_));
    p->body->setAngularVelocity(ToBt(rb.angularVelocity_));
    rb.world_ = this;
    rb.proxy_ = p.get();
    bodies_.push_back(std::move(p));
    topologyDirty_ = true;
    needsSync_ = true;
}

void PhysicsWorld::Remove(RigidBody& rb) {
    if (rb.world_ != this || !rb.proxy_) return;
    BodyProxy& p = *rb.proxy_;
    rb.velocity_ = FromBt(p.body->getLinearVelocity());
    rb.angularVelocity_ = FromBt(p.body->getAngularVelocity());
    if (p.inWorld) {
        WakeAround(*p.body);  // whatever rested on it falls
        world_->removeRigidBody(p.body.get());
    }
    p.inWorld = false;
    // Its colliders find their next body (or turn static) at the next sync.
    for (auto& c : colliders_) {
        if (c->body != &p) continue;
        if (c->inWorld) RemoveObject(*c->object);
        c->inWorld = false;
        c->body = nullptr;
        c->childIndex = -1;
        c->placeDirty = true;
    }
    p.component = nullptr;
    p.dead = true;
    rb.world_ = nullptr;
    rb.proxy_ = nullptr;
    topologyDirty_ = true;
    needsSync_ = true;
}

std::size_t PhysicsWorld::BodyCount() const {
    return static_cast<std::size_t>(std::count_if(bodies_.begin(), bodies_.end(), [](auto& b) { return !b->dead; }));
}
std::size_t PhysicsWorld::ColliderCount() const {
    return static_cast<std::size_t>(std::count_if(colliders_.begin(), colliders_.end(), [](auto& c) { return !c->dead; }));
}
std::size_t PhysicsWorld::TriggerPairCount() const { return pairs_.size(); }

// ---- Levels ----

void PhysicsWorld::Adopt(Scene& scene) {
    if (scene_ == &scene) return;
    if (scene_) DropAll();
    scene_ = &scene;
    // Every body and collider of the level joins now, before the creation callbacks run,
    // so a ray cast from one of them already sees the level.
    for (const auto& object : scene.Objects())
        for (const auto& c : object->Components()) {
            if (auto* body = dynamic_cast<RigidBody*>(c.get())) Add(*body);
            else if (auto* collider = dynamic_cast<Collider*>(c.get())) Add(*collider);
        }
}

void PhysicsWorld::OnLevelLoaded(Scene& scene) { Adopt(scene); }

void PhysicsWorld::OnLevelUnloading(Scene&) { DropAll(); }

void PhysicsWorld::DropAll() {
    ++generation_;
    pairs_.clear();
    for (auto& c : colliders_) {
        if (c->inWorld) RemoveObject(*c->object);
        if (c->component) {
            c->component->world_ = nullptr;
            c->component->proxy_ = nullptr;
        }
    }
    for (auto& b : bodies_) {
        if (b->inWorld) world_->removeRigidBody(b->body.get());
        if (b->component) {
            b->component->world_ = nullptr;
            b->component->proxy_ = nullptr;
        }
    }
    colliders_.clear();
    bodies_.clear();
    retired_.clear();
    scene_ = nullptr;
    activeTriggers_ = 0;
    ridingTriggers_ = 0;
    topologyDirty_ = true;
    needsSync_ = true;
}

// ---- The step ----

void PhysicsWorld::FixedStep(Scene& scene, float dt) {
    Adopt(scene);
    if (dt != step_) {
        step_ = dt;
        settingsDirty_ = true;
    }
    Sync();
    ApplyMoves();
    world_->stepSimulation(dt, 0, dt);
    WriteBack();
    FollowBodies();
    DeliverTriggers();
}

void PhysicsWorld::SyncTransforms() { Sync(); }

void PhysicsWorld::SyncIfNeeded() {
    if (needsSync_) Sync();
}

}  // namespace lt

#pragma once
// The physics of a level, on Bullet: rigid bodies, colliders, trigger volumes and ray
// casts. Each fixed step it
//   1. mirrors the scene into Bullet: objects moved, re-parented, shown or hidden,
//      colliders switched on or off, reshaped or made triggers, body fields changed;
//   2. carries out the moves requested with MovePosition / MoveRotation;
//   3. steps Bullet once by the fixed-step length;
//   4. writes the bodies' new poses back to their transforms, parents before children;
//   5. finds the trigger pairs and tells both objects OnTriggerEnter / Stay / Leave.
//
// Trigger rules. A pair reports when at least one collider is a trigger and at least one
// of the two has a rigid body (kinematic counts); colliders of one body never pair. Two
// colliders overlap when Bullet's narrow phase, run on the poses after the step, finds a
// contact between them at a distance of zero or less. Enter comes in the step they start
// to overlap, Stay in every later step, Leave in the first step they no longer do, which
// includes a collider switched off or its object hidden. A removed collider's pairs end
// when it is removed (end of frame): the other side hears Leave while it still exists.
// Each step tells all Leaves, then Enters, then Stays, pair by pair in the order of
// (object id, component index). Every component of an active object hears them, disabled
// ones too: the collider's object, and its body's object when that is a parent.
//
// Ray casts see the world as the last step left it; colliders added since and
// SyncTransforms() bring it up to date sooner.
//
// Sleep. A dynamic body that has stayed nearly still for a while (with everything it
// touches) sleeps: it costs almost nothing until it wakes. It wakes when a moving body
// touches it, when its velocity is set or it is moved (MovePosition, its transform), when
// its fields, colliders or the gravity change, and when a static collider or another body
// near it comes, goes or moves, so nothing is left hanging in the air. Kinematic bodies
// never sleep. Sleeping follows the steps alone, so runs stay repeatable.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/loop/engine_module.h"
#include "platform/physics/physics_queries.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btDbvtBroadphase;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionShape;
class btCollisionObject;
class btPersistentManifold;
template <typename T>
class btAlignedObjectArray;

namespace lt {

class Collider;
struct ColliderShape;
class RigidBody;
class Scene;
namespace physics {
struct BodyProxy;
struct ColliderProxy;
struct TriggerPair;
}

class PhysicsWorld final : public EngineModule, public PhysicsQueries {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec3 Gravity() const { return gravity_; }
    void SetGravity(Vec3 gravity) { gravity_ = gravity; }

    // ---- PhysicsQueries ----
    using PhysicsQueries::Raycast;
    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kUnlimitedDistance,
                                  std::uint32_t layerMask = kDefaultRaycastMask) override;
    std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kUnlimitedDistance,
                                   std::uint32_t layerMask = kDefaultRaycastMask) override;
    std::optional<RayHit> Linecast(Vec3 from, Vec3 to, std::uint32_t layerMask = kDefaultRaycastMask) override;
    // Puts transform and collider changes made since the last step into the world now, so
    // the next ray cast sees them (the step does this by itself).
    void SyncTransforms();

    // ---- Engine module ----
    void OnLevelLoaded(Scene& scene) override;
    void OnLevelUnloading(Scene& scene) override;
    void FixedStep(Scene& scene, float dt) override;

    // ---- Called by the components as they come and go ----
    void Add(Collider& collider);
    // Overlapping trigger pairs of a removed collider end at once: the other side is told
    // OnTriggerLeave while the collider still exists (not while a level unloads).
    void Remove(Collider& collider, bool tellOthers = true);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    // Counts for tests and the development console.
    std::size_t BodyCount() const;
    std::size_t ColliderCount() const;
    std::size_t TriggerPairCount() const;

private:
    using ColliderProxy = physics::ColliderProxy;
    using BodyProxy = physics::BodyProxy;

    void Adopt(Scene& scene);
    void DropAll();
    // Mirrors the scene into Bullet (see the top of this file, step 1).
    void Sync();
    void SyncBodyState(BodyProxy& b);
    void SyncCollider(ColliderProxy& c);
    // Counts a collider in the world among the triggers, and those on a body.
    void CountTrigger(const ColliderProxy& c);
    void SyncBody(BodyProxy& b);
    void ApplyMass(BodyProxy& b);
    void RebuildCompounds();
    void RebuildCompound(BodyProxy& b);
    bool BuildShape(ColliderProxy& c, const ColliderShape& desc, bool movable);
    void Attach(ColliderProxy& c);
    void Detach(ColliderProxy& c);
    void UpdateColliderPose(ColliderProxy& c, bool chainChanged);
    void FollowBodies();
    void Compact();
    void ApplyMoves();
    void WriteBack();
    void FindTriggerPairs(std::vector<physics::TriggerPair>& out);
    void DeliverTriggers();
    void LeaveRemoved(ColliderProxy& c, bool tell);
    BodyProxy* FindBody(const Collider& collider) const;
    void AddObject(btCollisionObject& object, int group, int mask);
    // Wakes the dynamic bodies whose bounds meet the object's (as the broad phase has
    // them) or the box given.
    void WakeAround(const btCollisionObject& object);
    void WakeAround(Vec3 min, Vec3 max);
    void RemoveObject(btCollisionObject& object);
    float RayLength(Vec3 origin, float maxDistance) const;
    void SyncIfNeeded();

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<std::unique_ptr<BodyProxy>> bodies_;
    std::vector<std::unique_ptr<ColliderProxy>> colliders_;
    std::vector<physics::TriggerPair> pairs_;  // overlapping now, in delivery order
    std::vector<std::unique_ptr<btCollisionShape>> retired_;  // freed once compounds are rebuilt
    std::unique_ptr<btAlignedObjectArray<btPersistentManifold*>> manifolds_;  // scratch

    Scene* scene_ = nullptr;
    Vec3 gravity_{0, -9.81f, 0};
    Vec3 appliedGravity_{0, -9.81f, 0};
    float step_ = 0.02f;          // the step length the bodies' damping is worked out for
    bool settingsDirty_ = true;   // gravity or step length changed: every body re-applies
    bool topologyDirty_ = true;   // a body came or went: every collider looks for its body
    bool needsSync_ = true;
    bool syncing_ = false;
    bool delivering_ = false;     // trigger callbacks are running: keep every proxy alive
    unsigned generation_ = 0;     // bumped when everything is dropped
    std::size_t activeTriggers_ = 0;
    std::size_t ridingTriggers_ = 0;  // triggers on a body, which FollowBodies places
};

}  // namespace lt

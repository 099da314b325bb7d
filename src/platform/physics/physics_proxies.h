#pragma once
// Inside the physics folder only: the Bullet side of each rigid body and collider, and
// the small conversions between the game's maths and Bullet's. The axes and quaternions
// are the same on both sides, component for component.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"

namespace lt::physics {

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform Pose(Vec3 p, const Quat& q) { return btTransform(ToBt(q), ToBt(p)); }

// Bullet objects carry one of these in their user index, the proxy in their user pointer.
enum ProxyKind { kBodyProxy = 1, kColliderProxy = 2 };

// Broad-phase groups: which kinds of object are ever paired. Pairs that cannot collide
// or report (static against static, static trigger against static) never form.
enum Group : int {
    kGroupBody = 1,         // a dynamic body's solid colliders
    kGroupKinematic = 2,    // a kinematic body's solid colliders
    kGroupStatic = 4,       // solid colliders without a body
    kGroupTrigger = 8,      // triggers without a body
    kGroupBodyTrigger = 16, // triggers on a body
};
constexpr int kMaskBody = 31;
constexpr int kMaskKinematic = kGroupBody | kGroupTrigger | kGroupBodyTrigger;
constexpr int kMaskStatic = kGroupBody | kGroupBodyTrigger;
constexpr int kMaskTrigger = kGroupBody | kGroupKinematic | kGroupBodyTrigger;
constexpr int kMaskBodyTrigger = 31;

// Bullet multiplies the two frictions of a contact; this gives the usual 0.6 for a pair.
constexpr float kFriction = 0.7745967f;

// Below these speeds (m/s, rad/s) for Bullet's two seconds a body may fall asleep. Low
// enough that a slow roll or slide plays out, high enough that a settled pile stops.
constexpr float kSleepLinear = 0.25f;
constexpr float kSleepAngular = 0.3f;

// Where a transform stood when last looked at: its version sum, lineage and depth.
struct Stamp {
    unsigned version = 0;
    std::uint64_t chain = 0;
    int depth = 0;
    bool operator==(const Stamp&) const = default;
};
Stamp ReadStamp(const Transform& t);

struct BodySettings {
    float mass = 1, drag = 0, angularDrag = 0.05f;
    bool useGravity = true, isKinematic = false;
    unsigned constraints = 0;
    bool operator==(const BodySettings&) const = default;
};

struct ColliderProxy;

struct BodyProxy {
    RigidBody* component = nullptr;  // null once removed
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> placeholder;  // the shape while no solid collider is on
    std::vector<ColliderProxy*> solids;          // compound child order
    BodySettings applied;
    Stamp stamp;
    Vec3 pos;   // the pose the transform and Bullet last agreed on
    Quat rot;
    std::optional<Vec3> wrotePos;  // a kinematic move carried out this step
    std::optional<Quat> wroteRot;
    int group = 0;
    bool inWorld = false;
    bool active = false;
    bool everActive = false;
    bool compoundDirty = true;
    bool massDirty = true;
    bool poseDirty = true;
    bool dead = false;
};

struct ColliderProxy {
    Collider* component = nullptr;  // null once removed
    unsigned objectId = 0;          // with componentIndex, the delivery order of trigger pairs
    int componentIndex = 0;
    BodyProxy* body = nullptr;      // attached body, or null when static
    ColliderShape built;            // what `shape` was made from
    Vec3 builtScale;
    bool builtMovable = false;
    bool hasShape = false;
    bool failed = false;            // the shape could not be made (reported once)
    std::unique_ptr<btCollisionShape> shape;
    std::shared_ptr<const void> meshKeep;  // the shared mesh data a triangle shape points into
    std::unique_ptr<btCollisionObject> object;  // its own object: static or trigger
    btTransform local = btTransform::getIdentity();  // from the body's pose, center included
    Stamp stamp;
    unsigned relVersion = 0;        // version sum between the body's object and this one
    Vec3 scale{1, 1, 1};
    int childIndex = -1;
    bool trigger = false;
    bool active = false;
    bool inWorld = false;           // `object` is in the world
    bool placeDirty = false;        // must be taken out and put back in at the next sync
    bool dead = false;
};

inline bool operator<(const ColliderProxy& a, const ColliderProxy& b) {
    return a.objectId != b.objectId ? a.objectId < b.objectId : a.componentIndex < b.componentIndex;
}

// Two colliders overlapping with at least one a trigger; `a` sorts before `b`.
struct TriggerPair {
    ColliderProxy* a;
    ColliderProxy* b;
    bool operator==(const TriggerPair& o) const { return a == o.a && b == o.b; }
};
inline bool PairLess(const TriggerPair& x, const TriggerPair& y) {
    if (x.a != y.a) return *x.a < *y.a;
    return *x.b < *y.b;
}

// Shapes: builds the Bullet shape of a collider description at a scale. Throws
// MeshError for a mesh that cannot be read.
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::shared_ptr<const void> keep;
};
BuiltShape MakeShape(const ColliderShape& desc, Vec3 scale, bool movable);

}  // namespace lt::physics

// Ray casts against the colliders in the world, filtered by the layers of their objects.
#include <algorithm>
#include <cmath>

#include "platform/physics/physics_proxies.h"
#include "platform/physics/physics_world.h"

namespace lt {

using namespace physics;

namespace {

// Accepts null, since HitCollider may find no collider. A layer outside 0 to 31 matches no mask,
// which also keeps the shift in range. With mask 8, layer 3 passes because 8 >> 3 is 1.
bool OnLayers(std::uint32_t mask, const ColliderProxy* c) {
    if (!c || c->dead || !c->component) return false;
    int layer = c->component->Object().layer;
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u);
}

// The collider a ray met: a collider's own object, or the compound child Bullet names.
ColliderProxy* HitCollider(const btCollisionObject* o, const btCollisionWorld::LocalShapeInfo* info) {
    if (o->getUserIndex() == kColliderProxy) return static_cast<ColliderProxy*>(o->getUserPointer());
    if (o->getUserIndex() != kBodyProxy) return nullptr;
    auto* b = static_cast<BodyProxy*>(o->getUserPointer());
    // A lone solid may be the body's shape itself, without a compound, and then Bullet names no
    // child. The answer is the same either way, so the index isn't looked at.
    if (b->solids.size() == 1) return b->solids[0];
    // For a compound, Bullet passes the child's index in the triangle field. RebuildCompound adds
    // children in the order of solids, so the index can be used directly; one out of range gives
    // null.
    int i = info ? info->m_triangleIndex : -1;
    return i >= 0 && i < static_cast<int>(b->solids.size()) ? b->solids[static_cast<std::size_t>(i)] : nullptr;
}

// The coarse test before any shape is looked at. A body passes when at least one of its solids is
// on the mask, so the child really met must be tested again in addSingleResult.
bool ObjectOnLayers(std::uint32_t mask, const btBroadphaseProxy* proxy) {
    if (proxy->m_collisionFilterGroup == 0) return false;  // a body without solid colliders
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o->getUserIndex() == kColliderProxy) return OnLayers(mask, static_cast<const ColliderProxy*>(o->getUserPointer()));
    if (o->getUserIndex() != kBodyProxy) return false;
    auto* b = static_cast<const BodyProxy*>(o->getUserPointer());
    return std::any_of(b->solids.begin(), b->solids.end(), [&](const ColliderProxy* c) { return OnLayers(mask, c); });
}

// A local normal is turned by the object's rotation alone. One close to zero is returned as it is,
// because normalizing it would divide by almost nothing.
btVector3 WorldNormal(const btCollisionWorld::LocalRayResult& r, bool inWorld) {
    btVector3 n = inWorld ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return n.fuzzyZero() ? n : n.normalized();
}

struct Hit {
    btScalar fraction;
    ColliderProxy* collider;
    btVector3 normal;
};

// Keeps the nearest accepted hit. m_closestHitFraction starts at 1, the ray's end, and shrinks
// with each hit taken.
struct ClosestHit final : btCollisionWorld::RayResultCallback {
    std::uint32_t mask;
    ColliderProxy* collider = nullptr;
    btVector3 normal;
    explicit ClosestHit(std::uint32_t m) : mask(m) {}
    // Replaces Bullet's own group and mask test, so triggers and static objects are judged by
    // layer alone.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return ObjectOnLayers(mask, proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        ColliderProxy* c = HitCollider(r.m_collisionObject, r.m_localShapeInfo);
        // The fraction must stay unchanged here: shortening the ray at a collider off the mask
        // would hide a wanted one behind it, such as a farther child of the same compound.
        if (!OnLayers(mask, c)) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        collider = c;
        normal = WorldNormal(r, normalInWorldSpace);
        return r.m_hitFraction;
    }
};

// Gathers hits in whatever order Bullet finds them, several per collider for a mesh; RaycastAll
// sorts and thins them.
struct AllHits final : btCollisionWorld::RayResultCallback {
    std::uint32_t mask;
    std::vector<Hit> hits;
    explicit AllHits(std::uint32_t m) : mask(m) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return ObjectOnLayers(mask, proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        ColliderProxy* c = HitCollider(r.m_collisionObject, r.m_localShapeInfo);
        if (OnLayers(mask, c)) {
            m_collisionObject = r.m_collisionObject;
            hits.push_back({r.m_hitFraction, c, WorldNormal(r, normalInWorldSpace)});
        }
        return m_closestHitFraction;  // keep going: every hit is wanted
    }
};

// The direction must be of unit length, and the length must be the one the ray was cast with, not
// the caller's maxDistance. A fraction of 0.25 on a ray of 40 gives a distance of 10.
RayHit MakeHit(const ColliderProxy& c, Vec3 origin, Vec3 dir, float length, btScalar fraction, const btVector3& normal) {
    RayHit hit;
    hit.collider = c.component;
    hit.object = &c.component->Object();
    hit.distance = fraction * length;
    hit.point = origin + dir * hit.distance;
    hit.normal = FromBt(normal);
    return hit;
}

}  // namespace

// Written as a negated comparison so that a maxDistance that is not a number also gives 0, which
// callers take as no ray.
float PhysicsWorld::RayLength(Vec3 origin, float maxDistance) const {
    if (!(maxDistance > 0)) return 0;
    // Nothing lies past the far corner of the world's bounds: a long ray is cut there, as
    // Bullet's ray tests lose precision over huge lengths.
    btVector3 lo, hi;
    broadphase_->getBroadphaseAabb(lo, hi);
    // The farthest corner is the farther side on each axis (asked before every ray).
    auto far = [](float o, float a, float b) { return std::max(std::fabs(o - a), std::fabs(o - b)); };
    // With bounds from -10 to 10 and an origin at 2, the reach on that axis is 12. An origin
    // outside the bounds works too.
    Vec3 d{far(origin.x, lo.x(), hi.x()), far(origin.y, lo.y(), hi.y()), far(origin.z, lo.z(), hi.z())};
    float reach = d.Length();
    if (!(reach >= 0)) reach = 0;  // an origin that is not a number
    // The extra unit keeps the ray's end clear of a surface lying right at the far corner.
    return std::min(maxDistance, reach + 1);
}

// The sync comes first, as both the bounds read by RayLength and the poses the ray is tested
// against depend on it. The direction may have any length but zero.
std::optional<RayHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask) {
    SyncIfNeeded();
    Vec3 dir = direction.Normalized();
    float length = RayLength(origin, maxDistance);
    if (dir.LengthSquared() == 0 || length <= 0) return std::nullopt;
    ClosestHit cb(layerMask);
    world_->rayTest(ToBt(origin), ToBt(origin + dir * length), cb);
    if (!cb.collider) return std::nullopt;
    return MakeHit(*cb.collider, origin, dir, length, cb.m_closestHitFraction, cb.normal);
}

std::vector<RayHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask) {
    SyncIfNeeded();
    std::vector<RayHit> out;
    Vec3 dir = direction.Normalized();
    float length = RayLength(origin, maxDistance);
    if (dir.LengthSquared() == 0 || length <= 0) return out;
    AllHits cb(layerMask);
    world_->rayTest(ToBt(origin), ToBt(origin + dir * length), cb);
    // A mesh reports each triangle it is crossed at; keep the nearest per collider.
    std::sort(cb.hits.begin(), cb.hits.end(), [](const Hit& a, const Hit& b) {
        // Equal fractions fall back to object id and component index, so ties come out in the same
        // order every time.
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return *a.collider < *b.collider;
    });
    std::vector<const ColliderProxy*> seen;
    for (const Hit& h : cb.hits) {
        // The hits are sorted by now, so the first one seen of a collider is its nearest.
        // Fractions 0.2 for A, 0.3 for B and 0.5 for A give A, then B.
        if (std::find(seen.begin(), seen.end(), h.collider) != seen.end()) continue;
        seen.push_back(h.collider);
        out.push_back(MakeHit(*h.collider, origin, dir, length, h.fraction, h.normal));
    }
    return out;
}

// Points that coincide give no hit, and returning early avoids dividing by a zero length.
// Otherwise the distance between them is the ray's limit, so nothing beyond the second point
// counts.
std::optional<RayHit> PhysicsWorld::Linecast(Vec3 from, Vec3 to, std::uint32_t layerMask) {
    Vec3 d = to - from;
    float length = d.Length();
    if (length <= 0) return std::nullopt;
    return Raycast(from, d / length, length, layerMask);
}

}  // namespace lt

#include "hero/wall_slide.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/physics/collider.h"
#include "platform/physics/physics_queries.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"

namespace lt {
namespace {

bool Within(const GameObject& object, const GameObject& self) {
    for (const Transform* t = &object.transform; t; t = t->Parent())
        if (t == &self.transform) return true;
    return false;
}

bool Blocks(const RayHit& hit, const GameObject& self) {
    if (!hit.collider || hit.collider->isTrigger || Within(*hit.object, self)) return false;
    const RigidBody* body = hit.collider->AttachedBody();
    return !body || body->isKinematic;
}

struct Wall {
    float distance;  // along the ray
    Vec3 normal;     // level, unit
};

// The nearest wall ahead at the capsule's three heights.
std::optional<Wall> WallAhead(PhysicsQueries& physics, const GameObject& self, Vec3 from, Vec3 dir, float reach,
                              const WallSlideDef& def) {
    std::optional<Wall> nearest;
    for (float h : {-def.halfSpan, 0.0f, def.halfSpan}) {
        for (const RayHit& hit : physics.RaycastAll(from + Vec3{0, h, 0}, dir, reach)) {
            if (!Blocks(hit, self)) continue;
            const Vec3 n{hit.normal.x, 0, hit.normal.z};
            if (n.Length() < 1e-3f) break;  // a floor or a ceiling seen edge-on
            if (!nearest || hit.distance < nearest->distance) nearest = Wall{hit.distance, n.Normalized()};
            break;
        }
    }
    return nearest;
}

}  // namespace

Vec3 SlideAlongWalls(PhysicsQueries& physics, const GameObject& self, Vec3 from, Vec3 move, const WallSlideDef& def) {
    Vec3 walked;
    // A second wall may stand in the slide along the first (a corner); a third turn is rare.
    for (int turn = 0; turn < 3; ++turn) {
        const float length = move.Length();
        if (length < 1e-6f) break;
        const Vec3 dir = move / length;
        // Far enough to see a wall met at up to about 70 degrees from straight on.
        const std::optional<Wall> wall = WallAhead(physics, self, from, dir, length + 3 * def.radius, def);
        if (!wall) return walked + move;
        const float facing = -Dot(dir, wall->normal);  // cosine of the angle it is met at
        if (facing <= 0) return walked + move;
        // The capsule touches the wall once its centre is a radius from the wall's plane.
        const float free = std::clamp(wall->distance - def.radius / facing, 0.0f, length);
        walked = walked + dir * free;
        from = from + dir * free;
        const Vec3 rest = move - dir * free;
        move = rest - wall->normal * Dot(rest, wall->normal);  // what runs along the wall
    }
    return walked;
}

}  // namespace lt

/*
 * Turns the body's movement between frames into step sounds. An update measures the level distance
 * since the last one, throws it away when the body is falling, kinematic or has jumped too far,
 * and otherwise adds it to a running total that triggers a sound at stepLength. OnStart has to run
 * first: it sets the starting position and keeps the source's clip as the fallback for FloorClip.
 */
#include "hero/footsteps.h"

#include <cmath>

#include "hero/step_surface.h"
#include "platform/loop/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_queries.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"
#include "platform/services/services.h"

namespace lt {

void Footsteps::OnStart() {
    last_ = Trans().Position();
    if (const AudioSource* s = source.Get()) levelClip_ = s->clip;
}

std::string Footsteps::FloorClip() {
    // The first solid thing below that is not the hero himself (or what he carries).
    const auto hits = Svc().physics->RaycastAll(Trans().Position(), {0, -1, 0}, floorDepth);
    for (const RayHit& hit : hits) {
        if (hit.collider && hit.collider->isTrigger) continue;
        bool own = false;
        for (const Transform* t = &hit.object->transform; t && !own; t = t->Parent()) own = t == &Trans();
        if (own) continue;
        const StepSurface* surface = StepSurface::Of(*hit.object);
        return surface && !surface->clip.empty() ? surface->clip : levelClip_;
    }
    return levelClip_;
}

void Footsteps::OnUpdate() {
    const Vec3 at = Trans().Position();
    const float dt = Svc().time->delta;
    const Vec3 moved = at - last_;
    // Stored before the early return below, so a jump of place is measured once and the next frame
    // starts from the new spot.
    last_ = at;
    const float stride = std::sqrt(moved.x * moved.x + moved.z * moved.z);
    const float vertical = dt > 0 ? std::fabs(moved.y) / dt : 0;
    const RigidBody* body = Object().GetComponent<RigidBody>();
    const bool onGround = vertical <= maxFallSpeed && (!body || !body->isKinematic);
    if (!onGround || stride > maxStride) {
        walked_ = 0;  // the next step sounds a full step after he is back on his feet
        return;
    }
    walked_ += stride;
    if (walked_ < stepLength) return;
    // The remainder carries over: 0.7 m plus 0.2 gives 0.9, one step at 0.75 and 0.15 m towards
    // the next.
    walked_ = std::fmod(walked_, stepLength);
    if (AudioSource* s = source.Get()) {
        if (const std::string clip = FloorClip(); clip != s->clip) s->SetClip(clip);
        s->Play();
    }
}

}  // namespace lt

#include "hero/footsteps.h"

#include <cmath>

#include "platform/loop/time.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"
#include "platform/services/services.h"

namespace lt {

void Footsteps::OnStart() { last_ = Trans().Position(); }

void Footsteps::OnUpdate() {
    const Vec3 at = Trans().Position();
    const float dt = Svc().time->delta;
    const Vec3 moved = at - last_;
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
    walked_ = std::fmod(walked_, stepLength);
    if (AudioSource* s = source.Get()) s->Play();
}

}  // namespace lt

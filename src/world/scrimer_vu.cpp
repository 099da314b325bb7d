#include "world/scrimer_vu.h"

#include <cmath>

#include "platform/loop/time.h"
#include "platform/physics/physics_queries.h"
#include "platform/render/camera.h"
#include "platform/services/services.h"

namespace lt {

void ScrimerVU::OnStart() {
    mAxtim = tim;
    // The counter starts at the pause length, so the first pause lasts a single step.
    PerA = Prez;
}

void ScrimerVU::OnFixedUpdate() {
    const float dt = Svc().time->delta;
    if (!b) {
        cam->depth = kHidden;
        return;
    }
    if (g) {
        cam->depth = kHidden;
        Prez += dt * sped;
        if (Prez > PerA) {
            g = false;
            Prez = 0;
            tim = mAxtim;
        }
        return;
    }
    const Transform& eye = cm->transform;
    const auto hit = Svc().physics->Raycast(eye.Position(), eye.Forward());
    if (!hit) return;  // looking at nothing keeps the last depth
    d = Distance(eye.Position(), hit->point);
    const Vec3 p = th->transform.Position();
    // Halves go to the even whole number (the default rounding mode).
    tr->transform.SetPosition({std::nearbyint(p.x), std::nearbyint(p.y), std::nearbyint(p.z)});
    if (f1 < d && d < f2) {
        cam->depth = kShown;
        tim -= dt * sped;
        if (tim <= 0) g = true;
    } else {
        cam->depth = kHidden;
    }
}

}  // namespace lt

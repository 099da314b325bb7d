/*
 * Pusk only changes the look, starts the sound and sets the speed; the flight itself happens in
 * OnFixedUpdate. Each fixed step advances tm, sets off whichever one-time events are due, then
 * places the body on the path. The flags p, b and d keep the launch, the second sound and the
 * blast from repeating.
 */
#include "world/racet_reaekt.h"

#include "platform/audio/audio_source.h"
#include "platform/loop/time.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/services.h"
#include "world/nuclear.h"

namespace lt {

void RacetReaekt::Operations(OperationList& ops) { ops("Pusk", [this] { Pusk(); }); }

void RacetReaekt::Pusk() {
    if (!p) return;
    ms->SetMaterial(kLaunchLookSlot, redg->name);
    tr->Play();
    speed = kLaunchSpeed;
    p = false;
}

Vec3 RacetReaekt::PathPoint(float t) const {
    // x never changes, so the path lies in one vertical plane through newPos.
    return {newPos.x, newPos.y + Mnoz * anm.Evaluate(t), newPos.z + lon * dln.Evaluate(t)};
}

void RacetReaekt::OnFixedUpdate() {
    if (tm < 1) {
        tm += Svc().time->delta * speed;
    } else if (d) {
        // Reached on the step after tm gets to 1, because the step that crosses 1 takes the first
        // branch.
        nc->St();
        d = false;
    }
    // From tm = 0 at launch speed this comes after about 0.105 / 0.03 = 3.5 s.
    if (b && static_cast<double>(tm) > kSecondSoundAt) {
        asl->Play();
        b = false;
    }
    Transform& body = rak->transform;
    // The up hint is the body's own position read as a direction, as the rocket was built.
    body.LookAt(PathPoint(tm + kLookAhead), body.Position());
    // Done on the pad too, so the body is held at PathPoint(tm) even before launch.
    body.SetPosition(PathPoint(tm));
}

}  // namespace lt

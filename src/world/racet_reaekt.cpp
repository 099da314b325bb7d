#include "world/racet_reaekt.h"

#include "platform/audio/audio_source.h"
#include "platform/loop/time.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/services.h"
#include "world/nuclear.h"

namespace lt {

LT_REGISTER_COMPONENT(RacetReaekt)

void RacetReaekt::Fields(FieldVisitor& v) {
    v("anm", anm);
    v("dln", dln);
    v("Mnoz", Mnoz);
    v("lon", lon);
    v("speed", speed);
    v("tm", tm);
    v("newPos", newPos);
    v("rak", rak);
    v("b", b);
    v("d", d);
    v("p", p);
    v("asl", asl);
    v("tr", tr);
    v("nc", nc);
    v("ms", ms);
    v("redg", redg);
}

void RacetReaekt::Operations(OperationList& ops) { ops("Pusk", [this] { Pusk(); }); }

void RacetReaekt::Pusk() {
    if (!p) return;
    ms->SetMaterial(kLaunchLookSlot, redg->name);
    tr->Play();
    speed = kLaunchSpeed;
    p = false;
}

Vec3 RacetReaekt::PathPoint(float t) const {
    return {newPos.x, newPos.y + Mnoz * anm.Evaluate(t), newPos.z + lon * dln.Evaluate(t)};
}

void RacetReaekt::OnFixedUpdate() {
    if (tm < 1) {
        tm += Svc().time->delta * speed;
    } else if (d) {
        nc->St();
        d = false;
    }
    if (b && static_cast<double>(tm) > kSecondSoundAt) {
        asl->Play();
        b = false;
    }
    Transform& body = rak->transform;
    // The up hint is the body's own position read as a direction, as the rocket was built.
    body.LookAt(PathPoint(tm + kLookAhead), body.Position());
    body.SetPosition(PathPoint(tm));
}

}  // namespace lt

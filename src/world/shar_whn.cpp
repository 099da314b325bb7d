/*
 * Each fixed step pins the string to its two ends and adds upward velocity to the body. Destroe
 * swaps the whole balloon's renderer and sphere collider for the scraps and the box collider, then
 * starts the effects.
 */
#include "world/shar_whn.h"

#include "platform/loop/time.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/services/services.h"

namespace lt {

void SharWhn::Operations(OperationList& ops) { ops("Destroe", [this] { Destroe(); }); }

void SharWhn::OnFixedUpdate() {
    LineRenderer& line = *Lnr;
    line.SetPosition(0, tr1->transform.Position());
    line.SetPosition(1, tr2->transform.Position());
    // Scaling by the step makes speed an acceleration: 10 with a 0.02 s step adds 0.2 per step.
    rg->AddVelocity(Vec3::Up() * speed * Svc().time->delta);
}

void SharWhn::Destroe() {
    msr1->enabled = false;
    msr2->enabled = true;
    msr3->enabled = true;
    sp->enabled = false;
    bx->enabled = true;
    pt->Play();
    if (AudioSource* bang = zvk.Get()) bang->Play();
    // Ends the lift only; the string goes on following its ends.
    speed = 0;
}

}  // namespace lt

/*
 * Feeds the doorway state to the cabin, which reads it in its fixed step to choose between closing
 * and opening.
 */
#include "world/lift_vhod.h"

#include "platform/audio/audio_source.h"
#include "world/lift_scr.h"

namespace lt {

void LiftVhod::Fields(FieldVisitor& v) {
    v("lfs", lfs);
    v("ActivZvk", ActivZvk);
    v("op", op);
    v("cl", cl);
}

void LiftVhod::OnTriggerEnter(Collider&) {
    if (!ActivZvk) return;
    cl->Stop();
    op->Play();
}

// Repeated while a body stays, so one still inside restores the flag after another's leaving
// cleared it.
void LiftVhod::OnTriggerStay(Collider&) { lfs->InLift = true; }

void LiftVhod::OnTriggerLeave(Collider&) {
    if (ActivZvk) {
        op->Stop();
        cl->Play();
    }
    lfs->InLift = false;
}

}  // namespace lt

/*
 * Sets flags in the linked exit but never clears them, so pads combine in any order.
 */
#include "world/lab_act.h"

#include "world/lab_end.h"
#include "world/player_tag.h"

namespace lt {

void LabAct::OnTriggerEnter(Collider& other) {
    if (!IsHero(other)) return;
    if (ab) lb->a = true;
    if (bb) lb->b = true;
    if (cb) lb->c = true;
}

}  // namespace lt

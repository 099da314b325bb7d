/*
 * The hero's entry activates two objects and clears podt; his leaving deactivates this object.
 * Start overwrites gm and lc, whatever the level data held.
 */
#include "world/targ_lock.h"

#include "platform/scene/scene.h"
#include "world/locacia.h"
#include "world/player_tag.h"

namespace lt {

void TargLock::OnStart() {
    gm = &Object();
    lc = Locacia::Find(Object().GetScene());
}

void TargLock::OnTriggerEnter(Collider& other) {
    if (!IsHero(other)) return;
    Loc->SetActive(true);
    lokac->SetActive(true);
    lc->podt = false;
}

void TargLock::OnTriggerLeave(Collider& other) {
    if (!IsHero(other)) return;
    gm->SetActive(false);
}

}  // namespace lt

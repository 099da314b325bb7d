/*
 * Entry applies the configured lcAct and lcOp, hiding the two level parts; leaving activates the
 * next waypoint, then deactivates this one. Start overwrites gm and lc.
 */
#include "world/targ_on.h"

#include "platform/scene/scene.h"
#include "world/locacia.h"
#include "world/player_tag.h"

namespace lt {

void TargOn::OnStart() {
    gm = &Object();
    lc = Locacia::Find(Object().GetScene());
}

void TargOn::OnTriggerEnter(Collider& other) {
    if (!IsHero(other)) return;
    nowLock->SetActive(lcAct);
    Loc->SetActive(false);
    lokac->SetActive(false);
    lc->podt = lcOp;
}

void TargOn::OnTriggerLeave(Collider& other) {
    if (!IsHero(other)) return;
    NextTarget->SetActive(true);
    gm->SetActive(false);
}

}  // namespace lt

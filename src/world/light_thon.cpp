/*
 * Reapplies the swap on every stay call, so a remaining body restores it after another leaves.
 */
#include "world/light_thon.h"

namespace lt {

void LightThon::OnTriggerStay(Collider&) {
    gm1->SetActive(true);
    gm2->SetActive(false);
    gm3->SetActive(false);
}

void LightThon::OnTriggerLeave(Collider&) {
    gm1->SetActive(false);
    gm2->SetActive(true);
    gm3->SetActive(true);
}

}  // namespace lt

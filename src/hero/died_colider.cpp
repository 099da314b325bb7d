#include "hero/died_colider.h"

#include "equipment/inventure.h"
#include "hero/game_over.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace lt {

void DiedColider::OnTriggerEnter(Collider& other) {
    if (other.Object().tag != "Player") return;
    if (gm->inv->Bessmert) {
        // The immortal hero does not die here: he is back at the respawn point, at rest.
        Player->SetPosition(gm->trResp->Position());
        rb->SetVelocity({0, 0, 0});
        return;
    }
    gm->DeeedCord();
    Player->SetPosition(plat->Position());
    rb->SetKinematic(true);
}

}  // namespace lt

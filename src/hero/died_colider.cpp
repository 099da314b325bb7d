#include "hero/died_colider.h"

#include "hero/game_over.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace lt {

void DiedColider::OnTriggerEnter(Collider& other) {
    if (other.Object().tag != "Player") return;
    gm->DeeedCord();
    Player->SetPosition(plat->Position());
    rb->SetKinematic(true);
}

}  // namespace lt

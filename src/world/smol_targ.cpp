/*
 * Advances the waypoint chain for the hero alone; other colliders change nothing.
 */
#include "world/smol_targ.h"

#include "world/player_tag.h"

namespace lt {

void SmolTarg::OnTriggerEnter(Collider& other) {
    if (!IsHero(other)) return;
    NextTarget->SetActive(true);
    gm->SetActive(false);
}

}  // namespace lt

/*
 * Clears b before calling Destroe, so a later entry does nothing.
 */
#include "world/trger_shar.h"

#include "world/player_tag.h"
#include "world/shar_whn.h"

namespace lt {

void TrgerShar::OnTriggerEnter(Collider& other) {
    if (!IsHero(other) || !b) return;
    b = false;
    sw->Destroe();
}

}  // namespace lt

/*
 * Rolls anew on each qualifying entry and keeps the result in R even when no crawl starts.
 */
#include "world/loom_byy.h"

#include "platform/loop/random.h"
#include "platform/services/services.h"
#include "world/player_tag.h"
#include "world/polz.h"

namespace lt {

void LoomByy::OnTriggerEnter(Collider& other) {
    if (!IsHero(other) || !Lom->ActiveInHierarchy()) return;
    R = static_cast<float>(Svc().random->Range(0, 100));
    if (R <= 48) plz->Str();
}

}  // namespace lt

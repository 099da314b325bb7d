/*
 * Stores the countdown before requesting the load, while the prompt's level is still the current
 * one.
 */
#include "world/loag_gam.h"

#include "platform/services/app.h"
#include "platform/services/services.h"
#include "presentation/plezz.h"
#include "world/tagged.h"

namespace lt {

void LoagGam::OnTriggerEnter(Collider& other) {
    if (!Tagged(other, "Player")) return;
    pldr->Sava();
    Svc().app->LoadLevel(kNextLevel);
}

}  // namespace lt

/*
 * Activates ekran when a collider tagged Player enters the trigger.
 */
#include "world/zagruzka.h"

#include "world/tagged.h"

namespace lt {

void Zagruzka::OnTriggerEnter(Collider& other) {
    if (Tagged(other, "Player")) ekran->SetActive(true);
}

}  // namespace lt

#include "world/zagruzka.h"

#include "world/tagged.h"

namespace lt {

LT_REGISTER_COMPONENT(Zagruzka)

void Zagruzka::OnTriggerEnter(Collider& other) {
    if (Tagged(other, "Player")) ekran->SetActive(true);
}

}  // namespace lt

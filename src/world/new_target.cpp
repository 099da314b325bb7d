#include "world/new_target.h"

#include "equipment/compas.h"
#include "equipment/inventure.h"
#include "world/player_tag.h"

namespace lt {

void NewTarget::OnTriggerEnter(Collider& other) {
    GameObject* hero = HeroOf(other);
    if (!hero) return;
    // The compass sits on the hero, or in the view his hand equipment opens.
    Compas* compass = hero->GetComponent<Compas>();
    if (!compass)
        if (Inventure* hand = hero->GetComponent<Inventure>()) compass = hand->Compas->GetComponent<Compas>();
    if (!compass) throw MissingLink{"Compas"};
    compass->Target = &*tr;
}

}  // namespace lt

/*
 * Fires by copying the template that b selects into the launcher's own scene, at the position and
 * rotation of Dulo.
 */
#include "world/rpg.h"

#include "platform/scene/scene.h"

namespace lt {

void RPG::Operations(OperationList& ops) {
    ops("Agon", [this] { Agon(); });
    ops("Per", [this] { Per(); });
}

void RPG::Agon() {
    // b starts false, so unless the level sets it, the first shot uses Racet2.
    const GameObject& rocket = b ? *Racet1 : *Racet2;
    const Transform& muzzle = Dulo->transform;
    Object().GetScene().Instantiate(rocket, muzzle.Position(), muzzle.Rotation());
}

}  // namespace lt

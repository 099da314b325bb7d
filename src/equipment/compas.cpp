/*
 * Each frame picks the object to point at, turns Pust along the line from it to the hero, and
 * combines both yaws into one angle for the two needles.
 */
#include "equipment/compas.h"

#include "equipment/inventure.h"

namespace lt {

void Compas::OnUpdate() {
    now.Set((inv->Betere <= kLowBattery ? Electro : Target).Get());

    const Vec3 hero = Player->transform.Position();
    Transform& pust = Pust->transform;
    // With the goal dead ahead of a hero at yaw 0, Pust's yaw is 180 and Rot is 180 + 180 + 0 =
    // 360: straight up.
    pust.SetRotation(Quat::LookRotation(hero - now->transform.Position()));

    // Yaw as the transforms report it, 0..360.
    Rot = RotCompes + (360 - pust.EulerAngles().y) + Player->transform.EulerAngles().y;
    Compas1->transform.SetLocalEulerAngles({0, 0, Rot});
    Compas2->transform.SetLocalEulerAngles({0, 0, Rot});
}

}  // namespace lt

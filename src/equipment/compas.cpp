#include "equipment/compas.h"

#include "equipment/inventure.h"

namespace lt {

LT_REGISTER_COMPONENT(Compas)

void Compas::Fields(FieldVisitor& v) {
    v("Electro", Electro);
    v("Player", Player);
    v("Target", Target);
    v("Pust", Pust);
    v("Compas1", Compas1);
    v("Compas2", Compas2);
    v("Rot", Rot);
    v("RotCompes", RotCompes);
    v("inv", inv);
    v("now", now);
}

void Compas::OnUpdate() {
    now.Set((inv->Betere <= kLowBattery ? Electro : Target).Get());

    const Vec3 hero = Player->transform.Position();
    Transform& pust = Pust->transform;
    pust.SetRotation(Quat::LookRotation(hero - now->transform.Position()));

    // Yaw as the transforms report it, 0..360.
    Rot = RotCompes + (360 - pust.EulerAngles().y) + Player->transform.EulerAngles().y;
    Compas1->transform.SetLocalEulerAngles({0, 0, Rot});
    Compas2->transform.SetLocalEulerAngles({0, 0, Rot});
}

}  // namespace lt

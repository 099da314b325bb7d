#pragma once
// The compass view: two needles pointing at the current goal, or at the charging point
// while the flashlight battery is low. "Up" on the display is straight ahead of the hero.
#include "equipment/inventure.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class Compas : public Component {
public:
    LT_COMPONENT_TYPE(Compas)

    static constexpr float kLowBattery = 15;  // at or below this the needles show the charger

    void OnUpdate() override;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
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
    Link<GameObject> Electro;  // the charging point
    Link<GameObject> Player;   // the hero
    Link<GameObject> Target;   // the current goal
    Link<GameObject> Pust;     // faces along the line from the pointed-at object to the hero
    Link<GameObject> Compas1;  // the needles, turned about their own z axis
    Link<GameObject> Compas2;
    float Rot = 0;             // last needle angle, degrees; not wrapped
    float RotCompes = 180;     // needle offset, degrees
    Link<Inventure> inv;       // whose battery is watched
    Link<GameObject> now;      // pointed at in the last frame
};

}  // namespace lt

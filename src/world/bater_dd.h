#pragma once
// A charging point for the flashlight: while the hero is inside its trigger volume the
// battery charges, and its prop is held kinematic at a fixed pose; when he leaves the
// prop's physics is released and it drops.
#include "equipment/inventure.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class BaterDD : public Component {
public:
    LT_COMPONENT_TYPE(BaterDD)

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerLeave(Collider& other) override;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("tr", tr);
        v("po", po);
        v("rb", rb);
    }
    Link<GameObject> tr;  // the prop, put at po's pose
    Link<GameObject> po;  // the prop's pose while charging
    Link<RigidBody> rb;   // the prop's body

private:
    // The hero's hand equipment, when the collider belongs to the hero.
    static Inventure* HeroEquipment(Collider& other);
};

}  // namespace lt

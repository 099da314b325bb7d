#pragma once
// A lock waypoint: entering shows two parts of the level and stops the stairwell
// looping; leaving retires it.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "world/locacia.h"

namespace lt {

class TargLock : public Component {
public:
    LT_COMPONENT_TYPE(TargLock)

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerLeave(Collider& other) override;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("Loc", Loc);
        v("lokac", lokac);
        v("gm", gm);
        v("lc", lc);
    }
    Link<GameObject> Loc;    // shown on entry
    Link<GameObject> lokac;  // shown on entry
    Link<GameObject> gm;     // its own object, hidden on leaving
    Link<Locacia> lc;        // the stairwell, found at start
};

}  // namespace lt

#pragma once
// A small waypoint: entering shows the next one and hides the given object.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class SmolTarg : public Component {
public:
    LT_COMPONENT_TYPE(SmolTarg)

    void OnTriggerEnter(Collider& other) override;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("gm", gm);
        v("NextTarget", NextTarget);
    }
    Link<GameObject> gm;          // hidden on entry
    Link<GameObject> NextTarget;  // shown on entry
};

}  // namespace lt

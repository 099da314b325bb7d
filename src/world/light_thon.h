#pragma once
// A swap volume: while a body is inside, one object is shown and two others hidden; when
// it leaves, the other way round. Any body counts.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class LightThon : public Component {
public:
    LT_COMPONENT_TYPE(LightThon)

    void OnTriggerStay(Collider& other) override;
    void OnTriggerLeave(Collider& other) override;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("gm1", gm1);
        v("gm2", gm2);
        v("gm3", gm3);
    }
    Link<GameObject> gm1;  // shown while a body is inside
    Link<GameObject> gm2;  // hidden while a body is inside
    Link<GameObject> gm3;
};

}  // namespace lt

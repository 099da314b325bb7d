#pragma once
// Keeps one object turned to a target object.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class Terggg : public Component {
public:
    LT_COMPONENT_TYPE(Terggg)

    void Fields(FieldVisitor& v) override {
        v("th", th);
        v("targ", targ);
    }
    void OnUpdate() override { th->transform.LookAt(targ->transform.Position()); }

    Link<GameObject> th;    // the object that turns
    Link<GameObject> targ;  // what it faces
};

}  // namespace lt

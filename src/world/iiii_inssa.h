#pragma once
// Hides one object the first time it is told to, and never again.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class IIIInssa : public Component {
public:
    LT_COMPONENT_TYPE(IIIInssa)

    void Fields(FieldVisitor& v) override {
        v("gm", gm);
        v("b", b);
    }
    void Operations(OperationList& ops) override { ops("Offf", [this] { Offf(); }); }

    void Offf() {
        if (!b) return;
        gm->SetActive(false);
        b = false;
    }

    Link<GameObject> gm;
    bool b = true;  // not used yet
};

}  // namespace lt

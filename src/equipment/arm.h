#pragma once
// Sits on the bag's hand anchor and carries links for the level data; it does nothing.
#include "equipment/invent.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class Arm : public Component {
public:
    LT_COMPONENT_TYPE(Arm)

    static constexpr int kDocher = 15;

    Arm() { Docher.Resize(kDocher); }

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("inScr", inScr);
        v("Docher", Docher);
        v("i", i);
    }
    Link<Invent> inScr;
    LinkList<Transform> Docher;
    int i = 0;
};

}  // namespace lt

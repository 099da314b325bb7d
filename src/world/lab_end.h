#pragma once
// The maze's exit pad: once its three checkpoints are passed it lets the hero out, turned
// around, and freezes the offset of one looping pad.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "world/laber.h"

namespace lt {

class LabEnd : public Component {
public:
    LT_COMPONENT_TYPE(LabEnd)

    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    bool Open() const { return a && b && c; }

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("Player", Player);
        v("Cord", Cord);
        v("Trig", Trig);
        v("a", a);
        v("b", b);
        v("c", c);
        v("f", f);
        v("lab", lab);
    }
    Link<GameObject> Player;  // the hero
    Link<GameObject> Cord;    // the anchor beyond the exit
    Link<GameObject> Trig;    // the reference point of the offset
    bool a = false;           // the checkpoints; set by the checkpoint pads, never cleared
    bool b = false;
    bool c = false;
    float f = 0;              // hero x - Trig x, measured every frame
    Link<Laber> lab;          // the looping pad whose offset freezes once the exit opens
};

}  // namespace lt

#pragma once
// A looping pad of the maze: stepping on it moves the hero to its anchor, keeping his
// sideways offset from the pad, and may turn him.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class Laber : public Component {
public:
    LT_COMPONENT_TYPE(Laber)

    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("Player", Player);
        v("Cord", Cord);
        v("Trig", Trig);
        v("b", b);
        v("g", g);
        v("f", f);
    }
    Link<GameObject> Player;  // the hero
    Link<GameObject> Cord;    // the anchor of the destination
    Link<GameObject> Trig;    // the pad itself, taken at start
    int b = 0;                // placement mode 0..3; any other leaves the hero in place
    int g = 0;                // turn: 1 by -180 degrees, 2 by +90, other values none
    float f = 0;              // hero x - pad x, measured every frame while enabled
};

}  // namespace lt

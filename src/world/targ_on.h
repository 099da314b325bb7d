#pragma once
// A waypoint of the chain: entering hides the part behind, shows or hides the next lock
// and sets the stairwell looping; leaving shows the next waypoint and retires this one.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "world/locacia.h"

namespace lt {

class TargOn : public Component {
public:
    LT_COMPONENT_TYPE(TargOn)

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerLeave(Collider& other) override;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("Loc", Loc);
        v("lokac", lokac);
        v("NextTarget", NextTarget);
        v("gm", gm);
        v("nowLock", nowLock);
        v("lc", lc);
        v("lcOp", lcOp);
        v("lcAct", lcAct);
    }
    Link<GameObject> Loc;         // hidden on entry
    Link<GameObject> lokac;       // hidden on entry
    Link<GameObject> NextTarget;  // shown on leaving
    Link<GameObject> gm;          // its own object, hidden on leaving
    Link<GameObject> nowLock;     // shown (lcAct) or hidden on entry
    Link<Locacia> lc;             // the stairwell, found at start
    bool lcOp = false;            // the stairwell's looping after entry
    bool lcAct = true;
};

}  // namespace lt

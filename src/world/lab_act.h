#pragma once
// A checkpoint pad of the maze: marks some of the exit's three checkpoints as passed.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "world/lab_end.h"

namespace lt {

class LabAct : public Component {
public:
    LT_COMPONENT_TYPE(LabAct)

    void OnTriggerEnter(Collider& other) override;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("ab", ab);
        v("bb", bb);
        v("cb", cb);
        v("lb", lb);
    }
    bool ab = false;    // marks the exit's checkpoint a
    bool bb = false;    // b
    bool cb = false;    // c
    Link<LabEnd> lb;    // the exit
};

}  // namespace lt

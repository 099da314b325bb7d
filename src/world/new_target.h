#pragma once
// Hands the hero's compass a new goal when the hero walks in.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class NewTarget : public Component {
public:
    LT_COMPONENT_TYPE(NewTarget)

    void OnTriggerEnter(Collider& other) override;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override { v("tr", tr); }
    Link<GameObject> tr;  // the new goal
};

}  // namespace lt

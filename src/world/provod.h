#pragma once
// A wire hung through points: the line's points follow the listed objects every frame.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class LineRenderer;

class Provod : public Component {
public:
    LT_COMPONENT_TYPE(Provod)

    void Fields(FieldVisitor& v) override;
    void OnUpdate() override;

    // ---- Fields, in declared order ----
    LinkList<GameObject> tr;
    Link<LineRenderer> lr;
};

}  // namespace lt

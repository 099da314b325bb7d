#pragma once
// A wire hung through points: the line's points follow the listed objects every frame.
#include "platform/render/line_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class Provod : public Component {
public:
    LT_COMPONENT_TYPE(Provod)

    void OnUpdate() override;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("tr", tr);
        v("lr", lr);
    }
    LinkList<GameObject> tr;
    Link<LineRenderer> lr;
};

}  // namespace lt

#pragma once
// Keeps its own object turned to the hero, found by tag when it starts.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class Looool : public Component {
public:
    LT_COMPONENT_TYPE(Looool)

    void Fields(FieldVisitor& v) override {
        v("tr", tr);
        v("th", th);
    }
    void OnStart() override;
    void OnUpdate() override { th->transform.LookAt(tr->transform.Position()); }

    Link<GameObject> tr;  // the hero
    Link<GameObject> th;  // the object that turns: its own
};

}  // namespace lt

#pragma once
// A control desk: its on-screen controls (a panel) show while the hero stands at it.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "world/tagged.h"

namespace lt {

class Pult : public Component {
public:
    LT_COMPONENT_TYPE(Pult)

    void OnTriggerEnter(Collider& other) override {
        if (Tagged(other, "Player")) panel->SetActive(true);
    }
    void OnTriggerLeave(Collider& other) override {
        if (Tagged(other, "Player")) panel->SetActive(false);
    }

    void Fields(FieldVisitor& v) override { v("panel", panel); }
    Link<GameObject> panel;  // the desk's controls
};

}  // namespace lt

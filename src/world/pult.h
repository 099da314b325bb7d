#pragma once
// A control desk: its on-screen controls (a panel) show while the hero stands at it, until
// what they drive is spent (the big rocket launches once): then they go and stay gone.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "world/tagged.h"

namespace lt {

class Pult : public Component {
public:
    LT_COMPONENT_TYPE(Pult)

    void OnTriggerEnter(Collider& other) override {
        if (!spent && Tagged(other, "Player")) panel->SetActive(true);
    }
    void OnTriggerLeave(Collider& other) override {
        if (Tagged(other, "Player")) panel->SetActive(false);
    }
    void Operations(OperationList& ops) override {
        ops("Off", [this] { Off(); });
    }
    // The desk has done its work: its controls leave the screen for good.
    void Off() {
        spent = true;
        panel->SetActive(false);
    }

    void Fields(FieldVisitor& v) override {
        v("panel", panel);
        v("spent", spent);
    }
    Link<GameObject> panel;  // the desk's controls
    bool spent = false;
};

}  // namespace lt

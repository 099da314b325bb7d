#pragma once
// A button: a click (a touch that goes down and comes up on it, or the script's press)
// runs its listeners added while playing, then its wired calls from the level data
// ("onClick": ["Path/To/Object:ComponentType.Operation", ...]), in order.
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"

namespace lt {

class Button : public Selectable {
public:
    LT_COMPONENT_TYPE(Button)
    void Fields(FieldVisitor& v) override {
        SelectableFields(v);
        v("onClick", onClick);
    }

    std::vector<std::string> onClick;  // wired calls
    UiEvent<> clicked;                 // listeners

    int AddListener(std::function<void()> fn) { return clicked.AddListener(std::move(fn)); }
    void RemoveListener(int id) { clicked.RemoveListener(id); }
    void RemoveAllListeners() { clicked.RemoveAllListeners(); }

    // Runs the click when usable; false (and nothing happens) otherwise.
    bool Click();

    std::vector<Entries> WiredEntries() const override { return {{"onClick", &onClick}}; }
    void OnPointerUp(const PointerEvent& e, bool over) override;
};

}  // namespace lt

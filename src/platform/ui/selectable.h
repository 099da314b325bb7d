#pragma once
// The shared part of the controls a player touches (buttons, sliders, scroll bars,
// drop-downs, input fields): whether it reacts, and the tint its own graphic takes while
// pressed or when it does not react. A control that is not interactable still takes the
// touches over it (nothing behind it gets them), as players expect of a greyed button.
#include <type_traits>

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"
#include "platform/ui/ui_event.h"
#include "platform/ui/wiring.h"

namespace lt {

class Selectable : public Component, public PointerHandler, public WiredControl {
public:
    bool interactable = true;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Reacts to touches and script calls: interactable, enabled and shown.
    bool Usable() const { return interactable && IsActiveAndEnabled(); }
    bool Pressed() const { return pressed_; }
    Color Tint() const { return !interactable ? disabledColor : pressed_ ? pressedColor : normalColor; }

    std::vector<Entries> WiredEntries() const override { return {}; }
    void Validate() const override { wiring::Validate(*this, *this); }
    std::vector<WiredCall> Wiring() const override { return wiring::Describe(*this); }

    void OnPointerDown(const PointerEvent&) override { pressed_ = Usable(); }
    // Called by the UI system before each layout, so visuals follow values that the level
    // data or the game wrote directly.
    virtual void Refresh() {}
    void OnPointerUp(const PointerEvent&, bool) override { pressed_ = false; }

protected:
    void SelectableFields(FieldVisitor& v) {
        v("interactable", interactable);
        v("normalColor", normalColor);
        v("pressedColor", pressedColor);
        v("disabledColor", disabledColor);
    }
    // Runs each listener on its own, so a missing link in one does not stop the others.
    template <class... A>
    void Fire(const UiEvent<A...>& event, std::type_identity_t<A>... args) {
        event.InvokeGuarded([this](auto&& fn) { Guard(fn); }, args...);
    }
    void Guard(const std::function<void()>& fn);

    bool pressed_ = false;
};

}  // namespace lt

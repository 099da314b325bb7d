#pragma once
// A look area for a joystick: a finger that goes down in this rectangle (where no control
// above it takes the touch) holds the joystick, measured from where it went down. The
// area needs a graphic that takes touches (an invisible image will do).
#include "platform/scene/registry.h"
#include "platform/ui/joystick.h"
#include "platform/ui/pointer.h"

namespace lt {

class JoystickArea : public Component, public PointerHandler {
public:
    LT_COMPONENT_TYPE(JoystickArea)

    void Fields(FieldVisitor& v) override { v("stick", stick); }
    Link<Joystick> stick;

    bool AcceptsPointer(long long finger) const override {
        Joystick* j = stick.Get();
        return j && IsActiveAndEnabled() && j->AcceptsPointer(finger);
    }
    void OnPointerDown(const PointerEvent& e) override { stick->HoldFrom(e); }
    void OnDrag(const PointerEvent& e) override { stick->OnDrag(e); }
    void OnPointerUp(const PointerEvent& e, bool over) override { stick->OnPointerUp(e, over); }
};

}  // namespace lt

#include "platform/ui/button.h"

namespace lt {

bool Button::Click() {
    if (!Usable()) return false;
    Fire(clicked);
    wiring::Run(*this, "onClick", onClick);
    return true;
}

void Button::OnPointerUp(const PointerEvent& e, bool over) {
    bool wasPressed = pressed_;
    Selectable::OnPointerUp(e, over);
    if (wasPressed && over) Click();
}

}  // namespace lt

#include "platform/ui/scrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/object.h"

namespace lt {

LT_REGISTER_COMPONENT(Scrollbar)

float Scrollbar::Clamped(float v) const {
    v = std::clamp(v, 0.0f, 1.0f);
    if (numberOfSteps > 1) v = std::round(v * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
    return v;
}

void Scrollbar::SetValueWithoutNotify(float v) {
    value = Clamped(v);
    UpdateVisuals();
}

void Scrollbar::SetValue(float v) {
    float next = Clamped(v);
    if (next == value) return;
    value = next;
    UpdateVisuals();
    Fire(valueChanged, value);
    wiring::Run(*this, "onValueChanged", onValueChanged);
}

void Scrollbar::SetSize(float s) {
    size = std::clamp(s, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    Rect* handle = handleRect.Get();
    if (!handle) return;
    float s = std::clamp(size, 0.0f, 1.0f);
    float lo = std::clamp(value, 0.0f, 1.0f) * (1 - s);
    SetAnchorsAlong(*handle, direction, lo, lo + s);
}

const GameObject& Scrollbar::Area() const {
    if (Rect* handle = handleRect.Get())
        if (Transform* p = handle->Trans().Parent()) return p->Object();
    return Object();
}

void Scrollbar::DragTo(Vec2 screen) {
    float s = std::clamp(size, 0.0f, 1.0f);
    if (s >= 1) return;
    // The handle's centre follows the finger (less where it was grabbed).
    float along = AlongDirection(Rect::NormalizedPoint(Area(), screen), direction) - grabOffset_;
    SetValue((along - s * 0.5f) / (1 - s));
}

void Scrollbar::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (!Usable()) return;
    dragging_ = true;
    grabOffset_ = 0;
    if (Rect* handle = handleRect.Get(); handle && handle->Object().ActiveInHierarchy() && handle->ContainsScreenPoint(e.screen)) {
        float s = std::clamp(size, 0.0f, 1.0f);
        float centre = std::clamp(value, 0.0f, 1.0f) * (1 - s) + s * 0.5f;
        grabOffset_ = AlongDirection(Rect::NormalizedPoint(Area(), e.screen), direction) - centre;
    }
    Fire(pointerDown);
    DragTo(e.screen);
}

void Scrollbar::OnDrag(const PointerEvent& e) {
    if (dragging_ && Usable()) DragTo(e.screen);
}

void Scrollbar::OnPointerUp(const PointerEvent& e, bool over) {
    Selectable::OnPointerUp(e, over);
    if (!dragging_) return;
    dragging_ = false;
    Fire(pointerUp);
}

bool Scrollbar::Slide(float v) {
    if (!Usable()) return false;
    Fire(pointerDown);
    SetValue(v);
    Fire(pointerUp);
    return true;
}

}  // namespace lt

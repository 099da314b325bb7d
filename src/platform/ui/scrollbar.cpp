/*
 * Turns a scroll bar's value and size into handle anchors, and a finger's position back into a
 * value. Drags go through SetValue, which snaps, moves the handle and then notifies.
 * UpdateVisuals, HandleCentre and DragTo share one mapping, so they must change together.
 */
#include "platform/ui/scrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/object.h"

namespace lt {

float Scrollbar::Clamped(float v) const {
    v = std::clamp(v, 0.0f, 1.0f);
    // With 5 steps the stops are 0, 0.25, 0.5, 0.75 and 1, so 0.6 snaps to 0.5.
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

float Scrollbar::Along(Vec2 screen) const { return AlongDirection(Rect::NormalizedPoint(Area(), screen), direction); }

float Scrollbar::HandleCentre() const {
    float s = std::clamp(size, 0.0f, 1.0f);
    return std::clamp(value, 0.0f, 1.0f) * (1 - s) + s * 0.5f;
}

void Scrollbar::DragTo(float centre) {
    float s = std::clamp(size, 0.0f, 1.0f);
    if (s >= 1) return;  // the handle fills the bar: nowhere to move
    // Inverts HandleCentre: at size 0.2 a centre of 0.7 gives (0.7 - 0.1) / 0.8 = 0.75. SetValue
    // clamps a centre beyond either end.
    SetValue((centre - s * 0.5f) / (1 - s));
}

}  // namespace lt

/*
 * Maps a slider's value to fill and handle anchors, and a drag back to a value. SetValue stores
 * the clamped value and moves the visuals before it notifies, so listeners read the new state, and
 * one that sets the same value again causes no second event. SetAnchorsAlong also serves the
 * scroll bars.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/object.h"

namespace lt {

void SetAnchorsAlong(Rect& rect, int direction, float lo, float hi) {
    switch (direction) {
        // Mirroring swaps the ends too: lo 0 and hi 0.25 become 0.75 to 1, which keeps min below
        // max.
        case RightToLeft: rect.SetAnchorMin({1 - hi, 0}); rect.SetAnchorMax({1 - lo, 1}); break;
        case BottomToTop: rect.SetAnchorMin({0, lo}); rect.SetAnchorMax({1, hi}); break;
        case TopToBottom: rect.SetAnchorMin({0, 1 - hi}); rect.SetAnchorMax({1, 1 - lo}); break;
        default: rect.SetAnchorMin({lo, 0}); rect.SetAnchorMax({hi, 1}); break;
    }
}

float Slider::Clamped(float v) const {
    // minValue may exceed maxValue, but std::clamp needs ordered bounds.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero.
    if (std::fabs(maxValue - minValue) < 1e-9f) return 0;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValueWithoutNotify(float v) {
    value = Clamped(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    float next = Clamped(v);
    if (next == value) return;
    value = next;
    UpdateVisuals();
    Fire(valueChanged, value);
    wiring::Run(*this, "onValueChanged", onValueChanged);
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    if (Rect* fill = fillRect.Get()) SetAnchorsAlong(*fill, direction, 0, n);
    // Both anchors coincide, so the handle's extent along the axis comes from its sizeDelta alone.
    if (Rect* handle = handleRect.Get()) SetAnchorsAlong(*handle, direction, n, n);
}

const GameObject& Slider::Area() const {
    if (Rect* handle = handleRect.Get())
        if (Transform* p = handle->Trans().Parent()) return p->Object();
    if (Rect* fill = fillRect.Get())
        if (Transform* p = fill->Trans().Parent()) return p->Object();
    return Object();
}

float Slider::Along(Vec2 screen) const { return AlongDirection(Rect::NormalizedPoint(Area(), screen), direction); }

void Slider::DragTo(float centre) { SetNormalizedValue(std::clamp(centre, 0.0f, 1.0f)); }

}  // namespace lt

#pragma once
// A slider: value between minValue and maxValue, dragged along its direction. The fill
// rectangle's anchors follow the value (0..value along the axis) and the handle's anchors
// sit at the value; the handle's parent is the area the finger slides over. Events, in
// order, for a drag: pointerDown, valueChanged (each change), pointerUp.
#include "platform/scene/registry.h"
#include "platform/ui/rect.h"
#include "platform/ui/selectable.h"

namespace lt {

enum SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
inline constexpr const char* kSlideDirectionNames[] = {"leftToRight", "rightToLeft", "bottomToTop", "topToBottom", nullptr};

class Slider : public Selectable {
public:
    LT_COMPONENT_TYPE(Slider)
    void Fields(FieldVisitor& v) override {
        SelectableFields(v);
        v("fillRect", fillRect);
        v("handleRect", handleRect);
        v("direction", direction, kSlideDirectionNames);
        v("minValue", minValue);
        v("maxValue", maxValue);
        v("wholeNumbers", wholeNumbers);
        v("value", value);
        v("onValueChanged", onValueChanged);
    }

    Link<Rect> fillRect;
    Link<Rect> handleRect;
    int direction = LeftToRight;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    std::vector<std::string> onValueChanged;  // wired calls, run after the listeners

    UiEvent<float> valueChanged;
    UiEvent<> pointerDown, pointerUp;

    float Value() const { return value; }
    // Clamps (and rounds for wholeNumbers); tells the listeners when the value changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * n); }

    // A scripted drag to `v`: the same events as a finger's.
    bool Slide(float v);

    std::vector<Entries> WiredEntries() const override { return {{"onValueChanged", &onValueChanged}}; }
    void Refresh() override { UpdateVisuals(); }
    void OnCreate() override { UpdateVisuals(); }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e, bool over) override;

private:
    float Clamped(float v) const;
    void UpdateVisuals();
    void DragTo(Vec2 screen);
    const GameObject& Area() const;
    bool dragging_ = false;
    float grabOffset_ = 0;  // where on the handle the finger went down, in fractions of the area
};

// Shared by sliders and scroll bars: the fraction along `direction` of a 0..1 point.
inline float AlongDirection(Vec2 n, int direction) {
    switch (direction) {
        case RightToLeft: return 1 - n.x;
        case BottomToTop: return n.y;
        case TopToBottom: return 1 - n.y;
        default: return n.x;
    }
}
// Sets a rectangle's anchors to span [lo, hi] along `direction` and the whole other axis.
void SetAnchorsAlong(Rect& rect, int direction, float lo, float hi);

}  // namespace lt

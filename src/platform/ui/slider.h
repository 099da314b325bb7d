#pragma once
// A slider: value between minValue and maxValue, dragged along its direction. The fill
// rectangle's anchors follow the value (0..value along the axis) and the handle's anchors
// sit at the value; the handle's parent is the area the finger slides over. Events, in
// order, for a drag: pointerDown, valueChanged (each change), pointerUp.
#include "platform/scene/registry.h"
#include "platform/ui/rect.h"
#include "platform/ui/drag_bar.h"

namespace lt {

enum SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
inline constexpr const char* kSlideDirectionNames[] = {"leftToRight", "rightToLeft", "bottomToTop", "topToBottom", nullptr};

class Slider : public DragBar {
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

    UiEvent<float> valueChanged;  // pointerDown and pointerUp come from DragBar

    float Value() const { return value; }
    // Clamps (and rounds for wholeNumbers); tells the listeners when the value changed.
    void SetValue(float v) override;
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * n); }

    std::vector<Entries> WiredEntries() const override { return {{"onValueChanged", &onValueChanged}}; }
    void Refresh() override { UpdateVisuals(); }
    void OnCreate() override { UpdateVisuals(); }

protected:
    Rect* Handle() const override { return handleRect.Get(); }
    float Along(Vec2 screen) const override;
    float HandleCentre() const override { return NormalizedValue(); }
    void DragTo(float centre) override;

private:
    float Clamped(float v) const;
    void UpdateVisuals();
    const GameObject& Area() const;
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

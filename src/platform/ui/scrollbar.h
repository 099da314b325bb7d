#pragma once
// A scroll bar: value 0..1 and a handle `size` (0..1) of the bar's length. The handle's
// anchors cover [value*(1-size), value*(1-size)+size] along the direction; its parent is
// the sliding area. The sensitivity bars of the settings listen to pointerDown and
// pointerUp. Events, in order, for a drag: pointerDown, valueChanged, pointerUp.
#include "platform/scene/registry.h"
#include "platform/ui/slider.h"

namespace lt {

class Scrollbar : public DragBar {
public:
    LT_COMPONENT_TYPE(Scrollbar)
    void Fields(FieldVisitor& v) override {
        SelectableFields(v);
        v("handleRect", handleRect);
        v("direction", direction, kSlideDirectionNames);
        v("value", value);
        v("size", size);
        v("numberOfSteps", numberOfSteps);
        v("onValueChanged", onValueChanged);
    }

    Link<Rect> handleRect;
    int direction = LeftToRight;
    float value = 0;
    float size = 0.2f;
    int numberOfSteps = 0;  // 0 or 1: continuous; otherwise the value snaps to that many steps
    std::vector<std::string> onValueChanged;

    UiEvent<float> valueChanged;  // pointerDown and pointerUp come from DragBar

    float Value() const { return value; }
    void SetValue(float v) override;
    void SetValueWithoutNotify(float v);
    void SetSize(float s);

    std::vector<Entries> WiredEntries() const override { return {{"onValueChanged", &onValueChanged}}; }
    void Refresh() override { UpdateVisuals(); }
    void OnCreate() override { UpdateVisuals(); }

protected:
    Rect* Handle() const override { return handleRect.Get(); }
    float Along(Vec2 screen) const override;
    float HandleCentre() const override;
    void DragTo(float centre) override;

private:
    float Clamped(float v) const;
    void UpdateVisuals();
    const GameObject& Area() const;
};

}  // namespace lt

#pragma once
// What sliders and scroll bars share: a finger on the handle keeps it under the finger
// where it touched, elsewhere the handle jumps to the finger. A drag, and a scripted
// Slide alike, fire pointerDown, then the value's changes, then pointerUp, which the
// sensitivity bars of the settings rely on.
#include "platform/ui/rect.h"
#include "platform/ui/selectable.h"

namespace lt {

class DragBar : public Selectable {
public:
    UiEvent<> pointerDown, pointerUp;

    virtual void SetValue(float v) = 0;
    // A scripted drag to `v`: the same events as a finger's.
    bool Slide(float v);

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e, bool over) override;

protected:
    virtual Rect* Handle() const = 0;
    // The fraction along the bar's direction of a screen point over the sliding area.
    virtual float Along(Vec2 screen) const = 0;
    // Where the handle's centre is now, as a fraction along the bar.
    virtual float HandleCentre() const = 0;
    // Moves the value so the handle's centre comes to `centre` (a fraction along the bar).
    virtual void DragTo(float centre) = 0;

private:
    void DragFrom(Vec2 screen) { DragTo(Along(screen) - grabOffset_); }
    bool dragging_ = false;
    float grabOffset_ = 0;  // where on the handle the finger went down, in fractions of the area
};

}  // namespace lt

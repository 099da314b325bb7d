/*
 * Turns pointer events into handle moves; a drag runs from an accepted press until the release.
 */
#include "platform/ui/drag_bar.h"

#include "platform/scene/object.h"

namespace lt {

void DragBar::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (!Usable()) return;
    dragging_ = true;
    grabOffset_ = 0;
    if (Rect* handle = Handle(); handle && handle->Object().ActiveInHierarchy() && handle->ContainsScreenPoint(e.screen))
        grabOffset_ = Along(e.screen) - HandleCentre();
    Fire(pointerDown);
    // Off the handle this moves the value at once; on it, the offset cancels out and DragTo
    // receives the present centre.
    DragFrom(e.screen);
}

void DragBar::OnDrag(const PointerEvent& e) {
    if (dragging_ && Usable()) DragFrom(e.screen);
}

void DragBar::OnPointerUp(const PointerEvent& e, bool over) {
    Selectable::OnPointerUp(e, over);
    // The drag closes with pointerUp even if the bar became unusable meanwhile.
    if (!dragging_) return;
    dragging_ = false;
    Fire(pointerUp);
}

bool DragBar::Slide(float v) {
    if (!Usable()) return false;
    Fire(pointerDown);
    SetValue(v);
    Fire(pointerUp);
    return true;
}

}  // namespace lt

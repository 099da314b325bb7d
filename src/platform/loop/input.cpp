/*
 * Turns touch and mouse events into the frame's snapshot: each event is queued as it came, while
 * one shared pointer follows the mouse or the first finger held.
 */
#include "platform/loop/input.h"

namespace lt {

void Input::Touch(TouchEvent::Phase phase, long long finger, Vec2 position) {
    touches.push_back({phase, finger, position});
    if (phase == TouchEvent::Up) fingers.erase(finger);
    else fingers[finger] = position;
    if (finger == kMousePointer) {
        pointer = position;
        // Set on the change only, so a repeated Down while held is no second press. Down and Up
        // within one frame leave both flags set until EndFrame.
        if (phase == TouchEvent::Down && !pointerDown) pointerPressed = true;
        if (phase == TouchEvent::Up && pointerDown) pointerReleased = true;
        if (phase != TouchEvent::Move) pointerDown = phase == TouchEvent::Down;
        return;
    }
    // The first finger down aims until it lifts; the others only reach the UI.
    if (phase == TouchEvent::Down && !fingerHeld_) {
        fingerHeld_ = true;
        pointerFinger_ = finger;
        if (!pointerDown) pointerPressed = true;
        pointerDown = true;
    }
    if (!fingerHeld_ || finger != pointerFinger_) return;
    pointer = position;
    if (phase == TouchEvent::Up) {
        fingerHeld_ = false;
        pointerDown = false;
        pointerReleased = true;
    }
}

}  // namespace lt

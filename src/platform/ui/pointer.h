#pragma once
// What a touch or click does to the element it went down on. The UI system finds the
// top-most raycast target under the finger and gives the touch to the nearest component
// on it or its ancestors that handles pointers; that component then gets the touch's
// moves and its release, wherever the finger goes (multi-touch: each finger separately).
// Any component may take touches by also deriving from PointerHandler.
#include "platform/loop/input.h"  // kMousePointer
#include "platform/math/vec.h"

namespace lt {

struct PointerEvent {
    long long pointer = 0;  // finger id, or kMousePointer
    Vec2 screen;            // pixels, origin bottom-left
    Vec2 delta;             // movement since the last event of this pointer
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // A handler may turn a further finger away (a joystick already held); the touch then
    // goes nowhere.
    virtual bool AcceptsPointer(long long /*pointer*/) const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    // `over`: released over the element that took the touch (a click, for buttons).
    virtual void OnPointerUp(const PointerEvent&, bool /*over*/) {}
};

}  // namespace lt

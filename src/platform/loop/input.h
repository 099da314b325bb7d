#pragma once
// This frame's input, as a snapshot the loop fills from the window or from a script.
#include <set>
#include <string>

#include "platform/math/vec.h"

namespace lt {

struct Input {
    Vec2 pointer;               // last touch or mouse position in pixels, origin bottom-left
    bool pointerDown = false;   // a touch or the left button is held
    bool pointerPressed = false;   // went down this frame
    bool pointerReleased = false;  // went up this frame
    std::set<std::string> keysDown;  // keys that went down this frame, by name ("space", "f12", "a")
    // Scripted or keyboard joystick vectors: [0] left, [1] right; `held` when a touch is present.
    Vec2 stick[2];
    bool stickHeld[2] = {false, false};
    bool stickScripted[2] = {false, false};
    int screenWidth = 1280;
    int screenHeight = 720;

    bool KeyDown(const std::string& name) const { return keysDown.count(name) != 0; }
    void EndFrame() {
        keysDown.clear();
        pointerPressed = pointerReleased = false;
    }
};

}  // namespace lt

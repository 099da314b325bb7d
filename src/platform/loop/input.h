#pragma once
// This frame's input: one snapshot, built before the frame by the window backend
// (Window::PollEvents) or by the script, and read by the UI and the game alike.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/math/vec.h"

namespace lt {

inline constexpr long long kMousePointer = -1;  // the mouse's left button, as a finger

// A finger (or the left button) going down, moving or lifting, in screen pixels from the
// bottom-left.
struct TouchEvent {
    enum Phase { Down, Move, Up };
    Phase phase = Down;
    long long finger = 0;
    Vec2 position;
    bool operator==(const TouchEvent&) const = default;
};

// Typing into the focused input field: text, the erase key, or the end of the edit.
struct TextEdit {
    enum Kind { Insert, Erase, Submit };
    Kind kind = Insert;
    std::string text;  // Insert only
    bool operator==(const TextEdit&) const = default;
};

struct Input {
    // The pointer the game aims with: where the mouse last clicked or dragged, or the first
    // finger down while it is down; like a touch it stays put until the next one.
    Vec2 pointer;               // pixels, origin bottom-left
    bool pointerDown = false;   // a touch or the left button is held
    bool pointerPressed = false;   // went down this frame
    bool pointerReleased = false;  // went up this frame
    // Where the mouse rests on the desktop, button or not (none on a phone, which has no
    // hover): only shown, never acted on, so hovering shows an item without taking it.
    std::optional<Vec2> hover;
    // Every finger's (and the left button's) changes this frame, in order: the UI's touches.
    std::vector<TouchEvent> touches;
    std::map<long long, Vec2> fingers;  // the fingers (and the left button) down now, where they are
    std::set<std::string> keysDown;  // keys that went down this frame, by name ("space", "f12", "a")
    std::set<std::string> keysHeld;  // keys held now, by the same names
    std::vector<TextEdit> edits;     // this frame's typing, in order
    // Joystick vectors: [0] left, [1] right; `held` when a touch is present. In a window
    // the backend fills them from the desktop keys and the mouse (its stand-ins for the
    // joysticks) unless the script has set them (`stickScripted`).
    Vec2 stick[2];
    bool stickHeld[2] = {false, false};
    bool stickScripted[2] = {false, false};
    bool typing = false;  // an input field has the keyboard (set by the UI): keys do not walk
    // The app went to the background (true: the system's will-enter-background or the
    // phone's window losing focus) or came back (false) this frame; the engine pauses on it.
    std::optional<bool> background;
    int screenWidth = 1280;
    int screenHeight = 720;

    bool KeyDown(const std::string& name) const { return keysDown.count(name) != 0; }
    // Adds a touch and moves the pointer as the first finger or the mouse does.
    void Touch(TouchEvent::Phase phase, long long finger, Vec2 position);
    void EndFrame() {
        keysDown.clear();
        touches.clear();
        edits.clear();
        background.reset();
        pointerPressed = pointerReleased = false;
    }

private:
    bool fingerHeld_ = false;  // a finger (not the mouse) owns the pointer
    long long pointerFinger_ = 0;
};

}  // namespace lt

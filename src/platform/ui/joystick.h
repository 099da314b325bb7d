#pragma once
// A touch joystick: the finger that goes down on it is captured until it lifts, and the
// handle image follows it within `radius` of the joystick's centre. Vector() is the
// finger's offset over the radius, each component -1..1 (length at most 1), and zero while
// its length is under deadZone (0.1: a resting thumb does not creep); above the dead zone
// the offset is used as it is, not rescaled.
// Without a finger the joystick takes its side's vector from lt::Input: the window's
// stand-ins (W A S D / arrows for the left stick; I J K L, or the mouse moved with the
// right button held, for the right one) or the script's `stick` command (stickScripted).
// Listeners: OnMoved(vector) whenever the vector changes, OnTouch(bool) when a touch
// begins or ends (released: OnMoved(0,0) first, then OnTouch(false)).
#include <functional>
#include <optional>

#include "platform/scene/registry.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui_event.h"

namespace lt {

struct Input;

class Joystick : public Component, public PointerHandler {
public:
    LT_COMPONENT_TYPE(Joystick)
    enum Side { Left, Right };
    static constexpr const char* kSideNames[] = {"left", "right", nullptr};

    void Fields(FieldVisitor& v) override {
        v("side", side, kSideNames);
        v("handle", handle);
        v("radius", radius);
        v("deadZone", deadZone);
    }

    int side = Left;
    Link<Rect> handle;
    float radius = 0;  // own units; 0: half the smaller side of the joystick's rectangle
    float deadZone = 0.1f;

    Vec2 Vector() const { return vector_; }
    bool Touched() const { return touched_; }
    bool HasFinger() const { return finger_.has_value(); }

    int OnMoved(std::function<void(Vec2)> fn) { return Subscribe(moved_.AddListener(std::move(fn)), true); }
    int OnTouch(std::function<void(bool)> fn) { return Subscribe(touch_.AddListener(std::move(fn)), false); }
    void Unsubscribe(int id);

    // The vector for a finger at `offset` (own units) from the centre: clamped to the
    // radius, then the dead zone.
    Vec2 VectorFor(Vec2 offset) const;
    float Radius() const;

    // Once a frame, after the touches: applies the input's vector when no finger holds
    // the joystick, moves the handle and tells the listeners what changed.
    void Update(const Input& input);

    // Lets go of the finger and tells the listeners (the joystick was hidden).
    void Reset();

    // A finger that went down elsewhere (a look area, see JoystickArea) holds the
    // joystick, and its offset is measured from where it went down.
    void HoldFrom(const PointerEvent& e);

    bool AcceptsPointer(long long) const override { return !finger_ && IsActiveAndEnabled(); }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e, bool over) override;
    void OnRemove() override;

private:
    int Subscribe(int inner, bool moved);
    Vec2 OffsetOf(Vec2 screen) const;
    void SetState(Vec2 vector, bool touched, Vec2 handleOffset);

    UiEvent<Vec2> moved_;
    UiEvent<bool> touch_;
    struct Sub { int id; int inner; bool moved; };
    std::vector<Sub> subs_;
    int lastSub_ = 0;

    std::optional<long long> finger_;
    std::optional<Vec2> origin_;  // own units; the centre when empty
    Vec2 fingerOffset_;
    Vec2 vector_;
    bool touched_ = false;
    bool handleRestKnown_ = false;
    Vec2 handleRest_;
};

}  // namespace lt

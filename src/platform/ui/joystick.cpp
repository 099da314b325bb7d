/*
 * Turns a captured finger, or the input's stick when there is none, into a vector, a handle
 * position and notifications. The pointer methods only record the finger and its offset; Update()
 * later passes the result to SetState(), which compares it with the last state and calls the
 * listeners. Offsets are in the joystick's own units, taken from origin_ or else from the centre.
 */
#include "platform/ui/joystick.h"

#include <algorithm>

#include "platform/loop/input.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace lt {

// Callers get one series of ids for both events; `moved` records which event the inner id belongs
// to.
int Joystick::Subscribe(int inner, bool moved) {
    subs_.push_back({++lastSub_, inner, moved});
    return lastSub_;
}

void Joystick::Unsubscribe(int id) {
    for (auto it = subs_.begin(); it != subs_.end(); ++it) {
        if (it->id != id) continue;
        if (it->moved) moved_.RemoveListener(it->inner);
        else touch_.RemoveListener(it->inner);
        subs_.erase(it);
        return;
    }
}

float Joystick::Radius() const {
    if (radius > 0) return radius;
    RectF r = Rect::Of(Object()).rect;
    float half = std::min(r.w, r.h) * 0.5f;
    // Never zero, because VectorFor() divides by it.
    return half > 0 ? half : 1;
}

// With radius 50, an offset of (30, 40) gives (0.6, 0.8), and (90, 0) is cut to (1, 0). With the
// default dead zone, (3, 0) has length 0.06 and gives zero.
Vec2 Joystick::VectorFor(Vec2 offset) const {
    Vec2 v = offset * (1 / Radius());
    float len = v.Length();
    if (len > 1) v = v * (1 / len), len = 1;
    if (len < deadZone) return {};
    return v;
}

Vec2 Joystick::OffsetOf(Vec2 screen) const {
    Placement pl = Rect::Of(Object());
    return pl.toScreen.Inverse().Apply(screen) - (origin_ ? *origin_ : pl.rect.Center());
}

void Joystick::HoldFrom(const PointerEvent& e) {
    // Cleared first so that OffsetOf() measures from the centre. Adding the centre back then gives
    // the finger's point in own units, which becomes the new origin, and the vector starts at
    // zero.
    origin_.reset();
    origin_ = OffsetOf(e.screen) + Rect::Of(Object()).rect.Center();
    finger_ = e.pointer;
    fingerOffset_ = {};
}

void Joystick::OnPointerDown(const PointerEvent& e) {
    // Drops the origin left by an earlier HoldFrom(), so a direct touch is measured from the
    // centre.
    origin_.reset();
    finger_ = e.pointer;
    fingerOffset_ = OffsetOf(e.screen);
}

void Joystick::OnDrag(const PointerEvent& e) {
    if (finger_ && *finger_ == e.pointer) fingerOffset_ = OffsetOf(e.screen);
}

void Joystick::OnPointerUp(const PointerEvent& e, bool) {
    if (finger_ && *finger_ == e.pointer) finger_.reset();
}

void Joystick::Reset() {
    finger_.reset();
    SetState({}, false, {});
}

void Joystick::OnRemove() {
    finger_.reset();
    moved_.RemoveAllListeners();
    touch_.RemoveAllListeners();
    subs_.clear();
}

void Joystick::Update(const Input& input) {
    if (finger_) {
        float r = Radius();
        Vec2 o = fingerOffset_;
        float len = o.Length();
        if (len > r) o = o * (r / len);
        SetState(VectorFor(fingerOffset_), true, o);
        return;
    }
    int s = side == Right ? 1 : 0;
    Vec2 v{std::clamp(input.stick[s].x, -1.0f, 1.0f), std::clamp(input.stick[s].y, -1.0f, 1.0f)};
    bool held = input.stickHeld[s] || v.x != 0 || v.y != 0;
    float len = v.Length();
    // Limits only the drawn handle to the circle: for (1, 1) it sits at about (0.71, 0.71) of the
    // radius.
    Vec2 shown = len > 1 ? v * (1 / len) : v;
    // A stick at rest keeps its handle home: no need to lay the pad out for its radius.
    bool still = shown.x == 0 && shown.y == 0;
    SetState(v, held, still ? shown : shown * Radius());
}

void Joystick::SetState(Vec2 vector, bool touched, Vec2 handleOffset) {
    if (Rect* h = handle.Get()) {
        // The rest position is taken once, before the first move. Reading it later would include
        // an offset, and the handle would drift.
        if (!handleRestKnown_) {
            handleRest_ = h->AnchoredPosition();
            handleRestKnown_ = true;
        }
        h->SetAnchoredPosition(handleRest_ + handleOffset);
    }
    Scene& scene = Object().GetScene();
    bool began = touched && !touched_;
    bool ended = !touched && touched_;
    // Stored before the listeners run, so they read the new state from Touched(). The calls go
    // touch began, vector changed, touch ended.
    touched_ = touched;
    if (began) touch_.InvokeGuarded([&](auto&& fn) { scene.Invoke(*this, fn); }, true);
    if (!(vector == vector_)) {
        vector_ = vector;
        moved_.InvokeGuarded([&](auto&& fn) { scene.Invoke(*this, fn); }, vector);
    }
    if (ended) touch_.InvokeGuarded([&](auto&& fn) { scene.Invoke(*this, fn); }, false);
}

}  // namespace lt

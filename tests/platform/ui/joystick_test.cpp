/*
 * Holds two on-screen joysticks with fingers, or with the scripted stick in the engine's input,
 * and checks their vector, handle position and notifications. The fixture puts one in each lower
 * corner of a 1280x720 screen, where one canvas unit is one pixel, so offsets in pixels can be
 * compared directly with the radius of 100. Touches are sent to the UiSystem, and Frame() must run
 * before the joystick is read.
 */
#include <cmath>

#include "platform/ui/joystick.h"
#include "ui_fixture.h"

namespace lt::test {
namespace {

class Sticks : public UiFixture {
protected:
    Sticks() {
        GameObject& canvas = MakeCanvas();
        left = &Make("Move", canvas, {150, 150}, Joystick::Left);
        right = &Make("Look", canvas, {-150, 150}, Joystick::Right);
    }
    // A 200x200 joystick (radius 100) centred `at` from its lower corner, with a handle.
    Joystick& Make(const char* name, GameObject& canvas, Vec2 at, int side) {
        // Anchored to the lower corner of its own side, so the right one is placed with a negative
        // x: 1280 - 150 gives the 1130 in rightCentre.
        Vec2 anchor = side == Joystick::Left ? Vec2{0, 0} : Vec2{1, 0};
        GameObject& o = MakeRect(name, canvas, anchor, anchor, at, {200, 200});
        o.AddComponent<Image>();
        Joystick& j = o.AddComponent<Joystick>();
        j.side = side;
        // Anchored to the joystick's centre, so its AnchoredPosition is the offset from there and
        // is zero at rest.
        GameObject& handle = MakeRect("Handle", o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 60});
        handle.AddComponent<Image>();
        j.handle = handle.GetComponent<Rect>();
        return j;
    }
    Joystick* left;
    Joystick* right;
    const Vec2 leftCentre{150, 150}, rightCentre{1130, 150};
};

void ExpectVec(Vec2 v, Vec2 want, const std::string& what) {
    EXPECT_NEAR(v.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(v.y, want.y, 1e-4f) << what;
}

TEST_F(Sticks, TheVectorIsTheOffsetOverTheRadiusWithADeadZone) {
    struct Case { Vec2 offset; Vec2 vector; Vec2 handle; };
    // The vector is the offset divided by 100: {-60, 80} has length 100 and gives {-0.6, 0.8},
    // right on the rim. The dead zone silences the vector but not the handle, which still follows
    // to {5, 5}. Past it the value is not stretched to start from zero: 11 units give 0.11.
    const Case cases[] = {
        {{50, 0}, {0.5f, 0}, {50, 0}},
        {{0, -100}, {0, -1}, {0, -100}},
        {{-60, 80}, {-0.6f, 0.8f}, {-60, 80}},
        {{300, 0}, {1, 0}, {100, 0}},              // beyond the rim: clamped, handle on the rim
        {{5, 5}, {0, 0}, {5, 5}},                  // inside the dead zone (length 0.07 < 0.1)
        {{0, 11}, {0, 0.11f}, {0, 11}},            // just outside it: used as it is
    };
    Start();
    for (const Case& c : cases) {
        std::string what = std::to_string(c.offset.x) + "," + std::to_string(c.offset.y);
        ui.TouchDown(7, leftCentre);
        ui.TouchMove(7, leftCentre + c.offset);
        Frame();
        ExpectVec(left->Vector(), c.vector, what);
        ExpectVec(left->handle->AnchoredPosition(), c.handle, what + " handle");
        EXPECT_TRUE(left->Touched());
        ui.TouchUp(7, leftCentre + c.offset);
        Frame();
        ExpectVec(left->Vector(), {0, 0}, what + " released");
        ExpectVec(left->handle->AnchoredPosition(), {0, 0}, what + " handle back");
    }
}

TEST_F(Sticks, ListenersHearMovesAndTouchesUntilTheyUnsubscribe) {
    std::vector<std::string> heard;
    // Logs x in tenths, so an offset of 30 reads "moved 3" and one clamped at the rim "moved 10".
    int moved = left->OnMoved([&](Vec2 v) { heard.push_back("moved " + std::to_string(std::lround(v.x * 10))); });
    int touch = left->OnTouch([&](bool on) { heard.push_back(on ? "touch" : "lift"); });
    Start();
    ui.TouchDown(1, leftCentre + Vec2{30, 0});
    Frame();
    ui.TouchMove(1, leftCentre + Vec2{300, 0});  // the finger may leave the joystick
    Frame();
    Frame();  // no change: nothing heard
    // Lifting far from the joystick still counts for it, since the finger was held from its first
    // touch. The vector returns to zero before the lift is told.
    ui.TouchUp(1, {900, 600});
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"touch", "moved 3", "moved 10", "moved 0", "lift"}));
    // One Unsubscribe takes the ids from both OnMoved and OnTouch.
    left->Unsubscribe(moved);
    left->Unsubscribe(touch);
    heard.clear();
    Tap(leftCentre + Vec2{50, 0});
    EXPECT_TRUE(heard.empty());
}

TEST_F(Sticks, TwoFingersDriveTwoJoysticks) {
    Start();
    EXPECT_EQ(UiSystem::FindJoystick(engine->GetScene(), Joystick::Right), right);
    ui.TouchDown(1, leftCentre + Vec2{0, 50});
    ui.TouchDown(2, rightCentre + Vec2{-100, 0});
    Frame();
    ExpectVec(left->Vector(), {0, 0.5f}, "left");
    ExpectVec(right->Vector(), {-1, 0}, "right");
    // A third finger on a held joystick does not take it over.
    ui.TouchDown(3, leftCentre + Vec2{-50, 0});
    // Finger 2 moves while finger 3 is down, which shows that the extra finger disturbs neither
    // joystick.
    ui.TouchMove(2, rightCentre + Vec2{0, 40});
    Frame();
    ExpectVec(left->Vector(), {0, 0.5f}, "left kept");
    ExpectVec(right->Vector(), {0, 0.4f}, "right moved");
    // The left joystick was already held by finger 1, so finger 3 got no holder at all.
    EXPECT_EQ(ui.Holder(3), nullptr);
    ui.TouchUp(1, leftCentre);
    Frame();
    EXPECT_FALSE(left->Touched());
    EXPECT_TRUE(right->Touched());
    ExpectVec(right->Vector(), {0, 0.4f}, "right still held");
}

TEST_F(Sticks, TheScriptedStickStandsInForAFinger) {
    Start();
    // Index 1 is the right joystick. The value is a vector already, so the handle goes to it times
    // the radius: {30, -40}.
    engine->input.stick[1] = {0.3f, -0.4f};
    engine->input.stickScripted[1] = true;
    engine->input.stickHeld[1] = true;
    Frame();
    ExpectVec(right->Vector(), {0.3f, -0.4f}, "scripted");
    EXPECT_TRUE(right->Touched());
    ExpectVec(right->handle->AnchoredPosition(), {30, -40}, "handle");
    EXPECT_FALSE(left->Touched());
    engine->input.stick[1] = {};
    // stickScripted stays true; clearing stickHeld is enough to let go.
    engine->input.stickHeld[1] = false;
    Frame();
    EXPECT_FALSE(right->Touched());
}

TEST_F(Sticks, HidingAHeldJoystickLetsGo) {
    bool touched = false;
    left->OnTouch([&](bool on) { touched = on; });
    Start();
    ui.TouchDown(1, leftCentre + Vec2{40, 0});
    Frame();
    ASSERT_TRUE(touched);
    left->Object().SetActive(false);
    // No TouchUp is sent: the frame after hiding must release the joystick and tell the listener,
    // or touched would stay true.
    Frame();
    EXPECT_FALSE(touched);
    EXPECT_FALSE(left->Touched());
}

}  // namespace
}  // namespace lt::test

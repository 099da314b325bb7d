// Taking the tools in hand, the panel and compass view, the tools following the hand and
// the crowbar's hand pose.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "equipment/equipment_fixture.h"
#include "equipment/lom.h"

namespace lt::test::equip {
namespace {

// Each row presses tool buttons in order on a fresh level, then checks that the mode number, both
// button pictures, both held models and the battery drain agree. Pressing the button of the tool
// in hand puts it away, and pressing the other one swaps at once: Flashlight then Crowbar ends at
// act 2 with drain 0, without passing through empty hands.
TEST(EquipmentToolButtons, KeepToolIconsModelsAndDrainInLine) {
    struct Case {
        std::vector<std::string> presses;
        int act;
        // As the checks below read them, f1 and f2 are the flashlight button's Off and On
        // pictures, l1 and l2 the crowbar's. In every row exactly one of each pair is true.
        bool f1, f2, l1, l2, flashlight, crowbar;
        float drain;
    };
    // The last row takes act through 1, 2, 0 and 1, so it would catch state left behind by a swap
    // or by putting a tool away.
    const Case cases[] = {
        {{"Flashlight"}, 1, false, true, true, false, true, false, 0.75f},
        {{"Flashlight", "Flashlight"}, 0, true, false, true, false, false, false, 0},
        {{"Crowbar"}, 2, true, false, false, true, false, true, 0},
        {{"Crowbar", "Crowbar"}, 0, true, false, true, false, false, false, 0},
        {{"Flashlight", "Crowbar"}, 2, true, false, false, true, false, true, 0},
        {{"Crowbar", "Flashlight"}, 1, false, true, true, false, true, false, 0.75f},
        {{"Flashlight", "Crowbar", "Crowbar", "Flashlight"}, 1, false, true, true, false, true, false, 0.75f},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (auto& p : c.presses) trace += p + " ";
        SCOPED_TRACE(trace);
        LevelHost lv = EquipmentLevel();
        lv.Frame();
        for (auto& p : c.presses) lv.Press("Canvas/" + p + "Button");
        Inventure& inv = Inv(lv);
        EXPECT_EQ(inv.act, c.act);
        EXPECT_EQ(lv.ActiveSelf("Canvas/FlashlightButton/Off"), c.f1);
        EXPECT_EQ(lv.ActiveSelf("Canvas/FlashlightButton/On"), c.f2);
        EXPECT_EQ(lv.ActiveSelf("Canvas/CrowbarButton/Off"), c.l1);
        EXPECT_EQ(lv.ActiveSelf("Canvas/CrowbarButton/On"), c.l2);
        EXPECT_EQ(lv.ActiveSelf("HandFlashlight/Model"), c.flashlight);
        EXPECT_EQ(lv.ActiveSelf("HandCrowbar/Model"), c.crowbar);
        EXPECT_FLOAT_EQ(inv.SpedBeter, c.drain);
    }
}

// Only the state after the whole sequence is checked. The longer rows extend shorter ones, so the
// difference between two rows is what the added operation changed.
TEST(EquipmentPanel, OperationsShowAndHideTheirParts) {
    const char* parts[] = {"Canvas/Panel", "Canvas/PanelButton", "Canvas/Panel/CompassButton", "Canvas/Panel/Back",
                           "Canvas/Panel/Crowbar", "Canvas/Panel/Flashlight", "Canvas/Panel/Compass"};
    struct Case {
        std::vector<std::string> ops;
        bool shown[7];  // in the order of `parts`
    };
    // OpenCompas switches the tool parts off and ExitCompas leaves them off under the hidden
    // panel, so Open has to switch them on again: the last row ends exactly like the first.
    const Case cases[] = {
        {{"Open"}, {true, false, true, true, true, true, false}},
        {{"Open", "OpenCompas"}, {true, true, false, false, false, false, true}},
        {{"Open", "OpenCompas", "ExitCompas"}, {false, true, true, false, false, false, false}},
        {{"Open", "Exit"}, {false, true, true, true, true, true, false}},
        {{"Open", "OpenCompas", "ExitCompas", "Open"}, {true, false, true, true, true, true, false}},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (auto& op : c.ops) trace += op + " ";
        SCOPED_TRACE(trace);
        LevelHost lv = EquipmentLevel();
        lv.Frame();
        for (auto& op : c.ops) LevelHost::Call(Inv(lv), op);
        // ActiveSelf is the object's own flag, whatever its parent does. That is why the row
        // ending in Exit expects Back and the tools true while the panel itself is false.
        for (int i = 0; i < 7; ++i) EXPECT_EQ(lv.ActiveSelf(parts[i]), c.shown[i]) << parts[i];
    }
}

// The test above calls the operations by name; here they are reached through the level's button
// links, so a wrong link shows up even when the operations themselves work.
TEST(EquipmentPanel, ItsButtonsCallTheOperations) {
    LevelHost lv = EquipmentLevel();
    lv.Frame();
    lv.Press("Canvas/PanelButton");
    EXPECT_TRUE(lv.Shown("Canvas/Panel/Back"));
    lv.Press("Canvas/Panel/CompassButton");
    EXPECT_TRUE(lv.Shown("Canvas/Panel/Compass"));
    EXPECT_FALSE(lv.Shown("Canvas/Panel/Back"));
}

TEST(EquipmentToolsFollowTheHand, TheFlashlightAlwaysAndTheCrowbarOnlyInHand) {
    struct Case {
        int act;
        bool flashlightFollows, crowbarFollows;
    };
    const Case cases[] = {{0, true, false}, {1, true, false}, {2, true, true}, {3, false, false}, {-1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.act);
        LevelHost lv = EquipmentLevel();
        // Set directly instead of through the buttons, so that values such as 3 and -1, which
        // neither tool button leads to, can be tried as well.
        Inv(lv).act = c.act;  // Speed 40: the blend fraction is above 1, so the pose is reached at once
        lv.Frame();
        const Transform& arm = lv.Find("Player/Camera/Arm").transform;
        const Transform& flashlight = lv.Find("HandFlashlight").transform;
        const Transform& crowbar = lv.Find("HandCrowbar").transform;
        // Comparing the two truths checks both directions: a tool that must not follow has to stay
        // measurably away from the arm, not merely be left unchecked.
        EXPECT_EQ(Distance(flashlight.Position(), arm.Position()) < 1e-5f, c.flashlightFollows);
        EXPECT_EQ(Angle(flashlight.Rotation(), arm.Rotation()) < 0.1f, c.flashlightFollows);
        // The crowbar takes its position from the camera but its rotation from the arm, unlike the
        // flashlight, which takes both from the arm.
        EXPECT_EQ(Distance(crowbar.Position(), lv.Find("Player/Camera").transform.Position()) < 1e-5f,
                  c.crowbarFollows);
        EXPECT_EQ(Angle(crowbar.Rotation(), arm.Rotation()) < 0.1f, c.crowbarFollows);
    }
}

// The blend fraction per frame is Speed x frame time x Speed.
TEST(EquipmentToolsFollowTheHand, TheRotationBlendGrowsWithTheSquareOfSpeed) {
    const float dt = 1.0f / 60;
    // These speeds keep the fraction below 1: speed 4 gives 16 / 60, about 0.27. At a fraction of
    // 1 or more the turn would be complete and the ratio would say nothing about the square.
    for (float speed : {1.0f, 2.0f, 4.0f}) {
        SCOPED_TRACE(speed);
        LevelHost lv = EquipmentLevel();
        Inv(lv).Speed = speed;
        // Both rotations are copied before the frame, since the frame turns the flashlight. They
        // must differ, because the angle between them is the divisor below.
        const Quat start = lv.Find("HandFlashlight").transform.Rotation();
        const Quat target = lv.Find("Player/Camera/Arm").transform.Rotation();
        const float total = Angle(start, target);
        lv.Frame(dt);
        const float turned = Angle(start, lv.Find("HandFlashlight").transform.Rotation());
        // The tolerance is 2% of the expected fraction: speed 2 expects about 0.0667, give or take
        // 0.0013.
        EXPECT_NEAR(turned / total, speed * speed * dt, 0.02f * speed * speed * dt);
    }
}

TEST(EquipmentCrowbarHandPose, PinnedOnlyOnTheHeldLayer) {
    for (int layer : {11, 10, 0}) {
        SCOPED_TRACE(layer);
        LevelHost lv = EquipmentLevel();
        GameObject& crowbar = lv.Find("Crowbar");
        crowbar.layer = layer;
        // A pose set by hand serves as a marker: on layers 10 and 0 it must survive the frame, on
        // layer 11 it must be overwritten.
        crowbar.transform.SetLocalPosition({1, 2, 3});
        crowbar.transform.SetLocalEulerAngles({0, 30, 0});
        lv.Frame();
        const bool held = layer == 11;
        const Lom& pose = lv.Get<Lom>("Crowbar");
        // The wanted pose is read from the component, so changing the values in the level does not
        // break the test.
        const Vec3 wantPosition = held ? pose.vactr : Vec3{1, 2, 3};
        const Quat wantRotation = Quat::Euler(held ? pose.povrt : Vec3{0, 30, 0});
        EXPECT_LT(Distance(crowbar.transform.LocalPosition(), wantPosition), 1e-5f);
        EXPECT_LT(Angle(crowbar.transform.LocalRotation(), wantRotation), 0.1f);
    }
}

}  // namespace
}  // namespace lt::test::equip

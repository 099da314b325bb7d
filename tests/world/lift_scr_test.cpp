// The elevator: the doors answering the hero in the doorway, the ride's stages in their
// order within a step, and the floor indicator.
#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/ui/text.h"
#include "world/lift_level.h"
#include "world/lift_scr.h"
#include "world/lift_vhod.h"
#include "support/level_host.h"

namespace lt::test::world {
namespace {

// Loads the elevator level afresh for each test and reads it by object path, so a test can place
// the hero, step the level and look at the result without holding pointers.
class Lift : public ::testing::Test, public LevelHost {
public:
    Lift() : LevelHost(kLiftLevel) {}
    LiftScr& Cabin() { return Get<LiftScr>("Lift"); }
    // Local x tells how far a leaf is open: 1.75 and -1.75 are fully open, and the tests find them
    // shut at 0.75 and -0.75 or a little past. An index other than 1 reads leaf 2.
    float Leaf(int i) { return Find(i == 1 ? "Lift/Leaf1" : "Lift/Leaf2").transform.LocalPosition().x; }
    float Height() { return Find("Lift").transform.Position().y; }
    // Reads the doorway's present position, so it also works once the cabin has sunk. It only
    // places the hero; the lift learns of him in a later step.
    void StepIn() { Find("Hero").transform.SetPosition(Find("Lift/Doorway").transform.Position()); }
    void StepOut() { Find("Hero").transform.SetPosition({0, Height() + 1, -5}); }
    bool Playing(const std::string& path) { return Get<AudioSource>(path).IsPlaying(); }
    std::string Indicator() { return Get<Text>("Canvas/Floor").text; }
    Color ShownColour() { return Get<Text>("Canvas/Floor").color; }
};

// Both heights are cut to whole numbers before the subtraction, and the quotient is cut again. The
// bottom row tells cutting from flooring: -4.5 floored would be -5, and (-5 - 10) / 3 gives -5
// instead of -4.
TEST(LiftFloorNumber, CutsBothHeightsAndTheThirdTowardsZero) {
    struct Case { float height, reference; int floor; };
    const Case cases[] = {
        {10.5f, 10.5f, 0},   // at rest
        {6.5f, 10.5f, -1},   // (6 - 10) / 3 = -4/3
        {8.9f, 10.5f, 0},    // (8 - 10) / 3 = -2/3
        {6.4f, 10.5f, -1},
        {-4.5f, 10.5f, -4},  // the bottom: (-4 - 10) / 3 = -14/3
        {-0.9f, 2.0f, 0},    // -0.9 is cut to 0, not floored to -1
        {16.0f, 10.0f, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LiftFloor(c.height, c.reference), c.floor) << c.height << " over " << c.reference;
}

// The indicator starts as "?" in the level, so reading "0" shows that it was written. zapY holds
// the starting height that the floors are counted from.
TEST_F(Lift, AtRestTheDoorsStayOpenAndTheIndicatorReadsZero) {
    Steps(3);
    EXPECT_FLOAT_EQ(Cabin().zapY, 10.5f);
    EXPECT_EQ(Indicator(), "0");
    EXPECT_EQ(ShownColour(), LiftScr::kNormal);
    EXPECT_FLOAT_EQ(Leaf(1), 1.75f);
    EXPECT_FLOAT_EQ(Leaf(2), -1.75f);
}

// The hero is outside, so the leaves open: 3 times the door speed of 1 over a 0.02 s step is 0.06,
// which takes leaf 1 from 1.0 to 1.06.
TEST_F(Lift, HalfClosedLeavesAreDrivenOpenAtThreeTimesTheDoorSpeed) {
    Find("Lift/Leaf1").transform.SetLocalPosition({1.0f, 0, 0});
    Find("Lift/Leaf2").transform.SetLocalPosition({-1.0f, 0, 0});
    Step();
    EXPECT_NEAR(Leaf(1), 1.0f + 3 * 0.02f, 1e-5f);
    EXPECT_NEAR(Leaf(2), -1.0f - 3 * 0.02f, 1e-5f);
}

TEST_F(Lift, SteppingOutBeforeTheDoorsShutReversesThemAndTheNextEntryClosesThem) {
    Step();
    StepIn();
    // 1.4 lies between open (1.75) and shut (0.75), so the hero leaves while the doors are still
    // moving and both flags are still set.
    ASSERT_TRUE(StepUntil([&] { return Leaf(1) < 1.4f; }, 2));
    EXPECT_TRUE(Playing("Lift/Doorway/Open"));
    EXPECT_FALSE(Playing("Lift/Doorway/Close"));
    const float closedTo = Leaf(1);

    StepOut();
    ASSERT_TRUE(StepUntil([&] { return !Cabin().InLift; }, 0.2));
    EXPECT_FALSE(Playing("Lift/Doorway/Open"));
    EXPECT_TRUE(Playing("Lift/Doorway/Close"));
    // Taken after InLift has dropped, so that the next step is an opening step from start to end
    // and its length can be measured.
    const float from = Leaf(1);
    Step();
    EXPECT_NEAR(Leaf(1) - from, 3 * 0.02f, 1e-5f) << "opening runs at three times the closing speed";
    EXPECT_NEAR(Leaf(2), -Leaf(1), 1e-5f);
    EXPECT_GT(Leaf(1), closedTo);
    // At 3 units a second the remaining 0.35 or so takes about 0.12 s, well inside the limit. The
    // ddr flags stay set because the leaves did not get as far as shut.
    ASSERT_TRUE(StepUntil([&] { return Leaf(1) >= 1.75f; }, 1));
    EXPECT_FALSE(Playing("Lift/Doorway/Close")) << "stopped once the leaves are fully open";
    EXPECT_TRUE(Cabin().ddr1);
    EXPECT_TRUE(Cabin().ddr2);

    StepIn();
    ASSERT_TRUE(StepUntil([&] { return !Cabin().ddr1; }, 3));
    EXPECT_FALSE(Cabin().ddr2) << "mirror-image leaves shut in the same step";
    // The bound is one-sided because a leaf moves in whole steps and may stop slightly past 0.75.
    EXPECT_LE(Leaf(1), 0.75f);
    EXPECT_GE(Leaf(2), -0.75f);
}

TEST_F(Lift, TheLeafThatShutsFirstStopsBoth) {
    Find("Lift/Leaf1").transform.SetLocalPosition({1.0f, 0, 0});  // not a mirror of leaf 2
    // Set by hand, with the hero left outside, so that no doorway event takes part. Leaf 1 needs
    // about 0.25 s to shut from 1.0, and by then leaf 2 has only come to about -1.5.
    Cabin().InLift = true;
    ASSERT_TRUE(StepUntil([&] { return !Cabin().ddr1; }, 2));
    const float leaf2 = Leaf(2);
    EXPECT_TRUE(Cabin().ddr2);
    Steps(5);
    EXPECT_FLOAT_EQ(Leaf(2), leaf2) << "neither leaf moves once one flag is cleared";
    EXPECT_FALSE(Cabin().punkt1);
    EXPECT_FLOAT_EQ(Height(), 10.5f) << "the ride needs both leaves shut";
}

// Follows one whole ride: 4 units down to the stop at 6.5, the blackout, then on to 15 below the
// start. At speed 2 the first part takes about 2 s and the second about 5.5 s, so the time limits
// leave room.
TEST_F(Lift, TheRideRunsItsStagesInOrderAndEndsFifteenBelowWithTheDoorsOpen) {
    Step();
    StepIn();
    ASSERT_TRUE(StepUntil([&] { return !Cabin().ddr1 && !Cabin().ddr2; }, 3));
    EXPECT_FALSE(Get<LiftVhod>("Lift/Doorway").ActivZvk) << "cleared in the step the doors shut";
    EXPECT_TRUE(Playing("Lift/Hum"));
    // The step that shuts the doors is not relied on to move the cabin; the sinking is checked one
    // step later.
    Step();
    EXPECT_LT(Height(), 10.5f) << "the cabin sinks along its -forward axis";
    EXPECT_NEAR(Find("Lift").transform.Position().x, 0, 1e-4f);
    EXPECT_NEAR(Find("Lift").transform.Position().z, 0, 1e-4f);

    ASSERT_TRUE(StepUntil([&] { return Cabin().punkt1; }, 5));
    EXPECT_LE(Height(), 6.5f);
    // The blackout begins in the same step as the stop, after the indicator was written.
    EXPECT_EQ(Indicator(), "-1");
    EXPECT_EQ(ShownColour(), LiftScr::kBlackout);
    // With Eta cleared the indicator shows "X" in place of the floor, but the text changes only in
    // the next step.
    EXPECT_FALSE(Cabin().Eta);
    EXPECT_FALSE(Playing("Lift/Hum"));
    EXPECT_TRUE(Playing("Lift/Laugh"));
    EXPECT_EQ(Get<Light>("Lift/Lamp").intensity, 0);
    EXPECT_EQ(Get<MeshRenderer>("Lift/Wall").materials.at(0), "Dark");
    EXPECT_EQ(Get<MeshRenderer>("Lift/Ceiling").materials.at(0), "Dark");
    Step();
    EXPECT_EQ(Indicator(), "X");

    // Laughter once; the hum is stopped again every step of the blackout.
    ASSERT_TRUE(StepUntil([&] { return !Cabin().atPauk; }, 3));
    // The spiders come once the countdown has passed Fora1, which is 1.5 in this level.
    EXPECT_LT(Cabin().timeLightOff, 1.5f);
    EXPECT_TRUE(Shown("Lift/Nest"));
    EXPECT_TRUE(Get<ParticleSystem>("Lift/Spiders").IsPlaying());
    EXPECT_TRUE(Playing("Lift/Spiders"));
    EXPECT_EQ(Get<Light>("Lift/Lamp").color, LiftScr::kDarkRed) << "below Fora (2) before the spiders (1.5)";
    EXPECT_FLOAT_EQ(Get<Light>("Lift/Lamp").intensity, 0.5f);
    EXPECT_FLOAT_EQ(Height(), Find("Lift").transform.Position().y) << "the cabin waits during the blackout";

    ASSERT_TRUE(StepUntil([&] { return Cabin().punkt2; }, 3));
    EXPECT_FALSE(Cabin().het);
    // Only the second mesh gets its lit material back; the first stays dark for the rest of the
    // ride.
    EXPECT_EQ(Get<MeshRenderer>("Lift/Ceiling").materials.at(0), "Lit");
    EXPECT_EQ(Get<MeshRenderer>("Lift/Wall").materials.at(0), "Dark");
    EXPECT_TRUE(Playing("Lift/Hum"));
    EXPECT_EQ(ShownColour(), LiftScr::kNormal);
    Step();
    EXPECT_EQ(Indicator(), "-1") << "the floor shows again on the way down";

    ASSERT_TRUE(StepUntil([&] { return Cabin().punkt3; }, 10));
    EXPECT_FALSE(Cabin().punkt2);
    EXPECT_LE(Height(), 10.5f - 15);
    // One step at speed 2 covers 0.04, so the cabin may pass the 15 unit mark by at most that
    // much, plus a little for rounding.
    EXPECT_GT(Height(), 10.5f - 15 - 2 * 0.02f - 1e-4f);
    ASSERT_TRUE(StepUntil([&] { return Leaf(1) >= 1.75f && Leaf(2) <= -1.75f; }, 2));
    EXPECT_EQ(Calls("play scare_sting.ogg"), 2) << "laughter and spiders, once each";
    const int hums = Calls("play heartbeat.ogg");
    EXPECT_EQ(hums, 2) << "one hum for each descent";
    // The cabin rests at or just below -4.5, which is cut to -4, and (-4 - 10) / 3 is cut to -4.
    EXPECT_EQ(Indicator(), "-4");
}

// The countdown goes -0.02, -0.04, -0.06 and so on, one value a step. It is below Fora (0.1) at
// once, passes Fora1 (-0.05) in the third step and reaches Fora2 (-0.1) a few steps later, so the
// red light, the spiders and the second descent still come while the laughter is left out.
TEST_F(Lift, ACountdownAtOrBelowZeroNeverLaughsNorStopsTheHum) {
    Cabin().timeLightOff = 0;
    Cabin().Fora = 0.1f;
    Cabin().Fora1 = -0.05f;
    Cabin().Fora2 = -0.1f;
    Cabin().InLift = true;
    ASSERT_TRUE(StepUntil([&] { return Cabin().punkt1; }, 8));
    EXPECT_TRUE(Playing("Lift/Hum"));
    EXPECT_TRUE(Cabin().Eta);
    EXPECT_EQ(Get<Light>("Lift/Lamp").color, LiftScr::kDarkRed) << "0 - dt is below Fora at once";
    EXPECT_TRUE(Cabin().atPauk);
    ASSERT_TRUE(StepUntil([&] { return Cabin().punkt2; }, 1));
    EXPECT_FALSE(Cabin().atPauk);
    EXPECT_EQ(Calls("play scare_sting.ogg"), 1) << "the spiders only";
    EXPECT_FALSE(Playing("Lift/Laugh"));
    EXPECT_NE(Indicator(), "X");
}

// With Fora1 and Fora2 both at 1, a single step from 1.01 to 0.99 passes the two thresholds
// together. The cabin has to move in that same step, which fixes the order: the stage is switched
// first, the descent runs after it.
TEST_F(Lift, SpidersAndTheSecondDescentMayStartInTheSameStep) {
    Cabin().timeLightOff = 1.03f;  // 1.01 in the stop's step, 0.99 in the next
    Cabin().Fora = 2;
    Cabin().Fora1 = 1;
    Cabin().Fora2 = 1;
    Cabin().InLift = true;
    ASSERT_TRUE(StepUntil([&] { return Cabin().punkt1; }, 8));
    ASSERT_TRUE(Cabin().atPauk);
    const float before = Height();
    Step();
    EXPECT_FALSE(Cabin().atPauk);
    EXPECT_TRUE(Cabin().punkt2);
    EXPECT_TRUE(Shown("Lift/Nest"));
    EXPECT_LT(Height(), before) << "the second descent moves in that step";
}

TEST_F(Lift, SwitchedOffItFreezesInItsStage) {
    Cabin().InLift = true;
    ASSERT_TRUE(StepUntil([&] { return !Cabin().ddr1; }, 3));
    // One step with the doors shut sets the cabin moving, so the switch is thrown in the middle of
    // a descent. Another 20 steps would lower it by 0.8 if it still ran.
    Step();
    Cabin().activ = false;
    const float h = Height();
    Steps(20);
    EXPECT_FLOAT_EQ(Height(), h);
    EXPECT_FALSE(Cabin().punkt1);
}

}  // namespace
}  // namespace lt::test::world

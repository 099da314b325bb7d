// The look-triggered scare: the distance band, the time of looking, the pauses, and what
// a look at nothing leaves alone.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "world/scrimer_vu.h"
#include "support/level_host.h"

namespace lt::test::world {
namespace {

// The eye looks along +z at a wall whose face is 4.5 away; the band is 2 to 6. Looking
// costs 1 per second of a 0.1 budget (5 steps), and the pause is 0.5 long (25 steps).
const char* const kLevel = R"({"objects": [
  {"name": "Eye", "position": [0, 1, 0]},
  {"name": "Wall", "position": [0, 1, 5], "components": [{"type": "BoxCollider"}]},
  {"name": "Anchor", "position": [2.5, 1.5, -0.5]},
  {"name": "Face"},
  {"name": "Scare", "components": [
     {"type": "ScrimerVU", "tr": "Face", "th": "Anchor", "cm": "Eye", "f1": 2, "f2": 6,
      "tim": 0.1, "sped": 1, "Prez": 0.5, "cam": "ScareCamera"}]},
  {"name": "ScareCamera", "components": [{"type": "Camera", "depth": -10}]}
]})";

class LookScare : public ::testing::Test, public LevelHost {
public:
    LookScare() : LevelHost(kLevel) {}
    ScrimerVU& S() { return Get<ScrimerVU>("Scare"); }
    float Depth() { return Get<Camera>("ScareCamera").depth; }
    Vec3 Face() { return Find("Face").transform.Position(); }
    void LookUp() { Find("Eye").transform.SetEulerAngles({-90, 0, 0}); }
    // Steps until the scare starts its pause; the number of steps it took.
    int StepsUntilPause() {
        int n = 0;
        while (!S().g && n < 1000) { Step(); ++n; }
        return n;
    }
};

TEST_F(LookScare, DisarmedItStaysHiddenAndMovesNothing) {
    Get<Camera>("ScareCamera").depth = 5;
    Steps(3);
    EXPECT_EQ(Depth(), ScrimerVU::kHidden);
    EXPECT_EQ(Face(), Vec3{});
    EXPECT_FLOAT_EQ(S().tim, 0.1f);
}

TEST_F(LookScare, ShowsForItsTimeThenTheFirstPauseLastsOneStepAndLaterOnesTheirLength) {
    Step();
    EXPECT_FLOAT_EQ(S().mAxtim, 0.1f);
    EXPECT_FLOAT_EQ(S().PerA, 0.5f);
    S().b = true;
    Step();
    EXPECT_EQ(Depth(), ScrimerVU::kShown);
    EXPECT_NEAR(S().d, 4.5f, 1e-3f);
    EXPECT_EQ(Face(), (Vec3{2, 2, 0})) << "rounded, halves to the even number";
    EXPECT_EQ(StepsUntilPause() + 1, 5) << "0.1 of looking at 1 per second";

    // The pause counter starts at the pause length: one step of pause.
    Step();
    EXPECT_EQ(Depth(), ScrimerVU::kHidden);
    EXPECT_FALSE(S().g);
    EXPECT_FLOAT_EQ(S().Prez, 0);
    EXPECT_FLOAT_EQ(S().tim, 0.1f);

    EXPECT_EQ(StepsUntilPause(), 5);
    int pause = 0;
    while (S().g && pause < 1000) {
        Step();
        ++pause;
        if (S().g) {
            EXPECT_EQ(Depth(), ScrimerVU::kHidden);
        }
    }
    EXPECT_NEAR(pause, 26, 1) << "0.5 / 1 per second, counted from 0 until it passes 0.5";
}

TEST_F(LookScare, ALookAtNothingKeepsTheLastDepthAndTheTimeLeft) {
    Step();
    S().b = true;
    Step();
    ASSERT_EQ(Depth(), ScrimerVU::kShown);
    const float left = S().tim;
    Find("Face").transform.SetPosition({9, 9, 9});
    LookUp();
    Steps(10);
    EXPECT_EQ(Depth(), ScrimerVU::kShown);
    EXPECT_FLOAT_EQ(S().tim, left);
    EXPECT_EQ(Face(), (Vec3{9, 9, 9}));
}

TEST_F(LookScare, OutsideTheBandItHidesButStillMovesTheFigure) {
    Step();
    Get<ScrimerVU>("Scare").f2 = 4;
    S().b = true;
    Get<Camera>("ScareCamera").depth = ScrimerVU::kShown;
    Step();
    EXPECT_EQ(Depth(), ScrimerVU::kHidden);
    EXPECT_FLOAT_EQ(S().tim, 0.1f);
    EXPECT_EQ(Face(), (Vec3{2, 2, 0}));
}

TEST_F(LookScare, DisarmingKeepsAPauseGoingForWhenItIsArmedAgain) {
    Step();
    S().b = true;
    StepsUntilPause();
    Step();  // the one-step first pause
    StepsUntilPause();
    Steps(5);
    const float counted = S().Prez;
    S().b = false;
    Steps(10);
    EXPECT_TRUE(S().g);
    EXPECT_FLOAT_EQ(S().Prez, counted);
    S().b = true;
    Step();
    EXPECT_NEAR(S().Prez, counted + 0.02f, 1e-5f);
}

}  // namespace
}  // namespace lt::test::world

// The look-around exercise and the small help components, run through the real loop: a
// target fills in about a second of looking and refills the countdown, a countdown run
// out restarts everything, the screens step on and stop, the jump and crouch buttons of
// the game screen reach the hero, the decoration bobs and the label follows its text.
#include <gtest/gtest.h>

#include <string>

#include "hero/player_move_controller.h"
#include "menus/info_game.h"
#include "menus/main_menu.h"
#include "platform/loop/log.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace lt::test {
namespace {

// The eye at the origin (turned between two targets) and four targets around it, 1R ahead (+z), 2R to the right,
// 3R behind, 4R to the left; six screens; the countdown bar; the body turned on a restart.
const char* const kExercise = R"({"objects": [
  {"name": "Marks", "components": [{"type": "MaterialDef", "name": "Mark", "texture": "", "textureScale": [1, 0.5]}]},
  {"name": "Body", "rotation": [0, 40, 0]},
  {"name": "Eye", "tag": "MainCamera", "rotation": [0, -45, 0]},
  {"name": "1R", "position": [0, 0, 5], "components": [{"type": "BoxCollider"}, {"type": "MeshRenderer", "materials": ["Mark"]}]},
  {"name": "2R", "position": [5, 0, 0], "components": [{"type": "BoxCollider"}, {"type": "MeshRenderer", "materials": ["Mark"]}]},
  {"name": "3R", "position": [0, 0, -5], "components": [{"type": "BoxCollider"}, {"type": "MeshRenderer", "materials": ["Mark"]}]},
  {"name": "4R", "position": [-5, 0, 0], "components": [{"type": "BoxCollider"}, {"type": "MeshRenderer", "materials": ["Mark"]}]},
  {"name": "Screens", "children": [
    {"name": "S0", "active": false}, {"name": "S1", "active": false}, {"name": "S2", "active": false},
    {"name": "S3"}, {"name": "S4"}, {"name": "S5", "active": false}]},
  {"name": "Bar", "components": [{"type": "Image", "kind": "filled", "fillAmount": 1}]},
  {"name": "Exercise", "components": [{"type": "InfoGame",
    "GameScene": ["Screens/S0", "Screens/S1", "Screens/S2", "Screens/S3", "Screens/S4", "Screens/S5"],
    "VremaDeistv": [10], "offset": [0.5, 0.5, 0.5, 0.5], "scv": ["Bar"], "speedMT": 1,
    "rd": ["1R", "2R", "3R", "4R"], "play": "Body"}]}]})";

// Loads the small level above and runs one frame before the test body, so the exercise has already
// found its camera and surfaces. The eye starts at -45 degrees, halfway between 4R at -90 and 1R
// at 0, which keeps that frame from filling a target.
class Exercise : public ::testing::Test {
protected:
    void SetUp() override {
        host.LoadText(kExercise);
        host.Frames();
    }
    InfoGame& Game() { return host.Get<InfoGame>("Exercise"); }
    // Sets the eye's heading outright, measured from +z towards +x: 0 faces 1R, 90 faces 2R, 180
    // faces 3R and -90 faces 4R. A frame has to run before the exercise reacts.
    void LookTowards(float yaw) { host.Find("Eye").transform.SetEulerAngles({0, yaw, 0}); }
    // Reads the offset from the target's own material, so it can be compared with the progress
    // value the exercise keeps in offset.
    Vec2 Scroll(const std::string& target) { return host.Get<MeshRenderer>(target).MaterialAt(0).textureOffset; }
    bool Shown(int screen) { return host.Shown("Screens/S" + std::to_string(screen)); }

    LevelHost host;
};

TEST_F(Exercise, FindsTheCameraAndTakesEachTargetsOwnMaterial) {
    EXPECT_EQ(Game().camer.Get(), &host.Find("Eye"));
    EXPECT_EQ(Game().mt, (std::vector<std::string>{"Mark", "Mark", "Mark", "Mark"}));
    // All four targets name the same "Mark" in the level, so a shared material would show here. 1R
    // has not been looked at and stays at 0, although its entry in offset already stands at 0.5.
    host.Get<MeshRenderer>("2R").MaterialAt(0).textureOffset = {0, 0.8f};
    EXPECT_FLOAT_EQ(Scroll("1R").y, 0) << "one target's scroll moved another's";
}

TEST_F(Exercise, LookingAtATargetForASecondFinishesItAndRefillsTheCountdown) {
    // Set below the full 10 so that the refill shows. Nothing calls Ttr1 here, so the value stays
    // at 3 until the target is done.
    Game().VremaDeistv[0] = 3;
    LookTowards(90);  // 2R
    host.Frames(30);
    EXPECT_FALSE(Game().tart[1]) << "half a second is not enough";
    // A frame of looking adds 0.5 / 60, so 30 frames bring the starting 0.5 to 0.75, and 60 bring
    // it to about 1, where the target counts as finished.
    EXPECT_NEAR(Game().offset[1], 0.75f, 0.01f);
    EXPECT_FLOAT_EQ(Scroll("2R").y, Game().offset[1]) << "the texture scrolls as the target fills";
    EXPECT_FLOAT_EQ(Game().VremaDeistv[0], 3);

    host.Frames(30);
    EXPECT_TRUE(Game().tart[1]);
    EXPECT_GT(Game().offset[1], 0.99f);
    EXPECT_FLOAT_EQ(Game().VremaDeistv[0], 10);
    EXPECT_FLOAT_EQ(host.Get<Image>("Bar").fillAmount, 1);
    for (int other : {0, 2, 3}) EXPECT_FALSE(Game().tart[other]) << other;

    // Looked at again, a finished target changes nothing.
    const float done = Game().offset[1];
    // Lowered again so that a second refill by the finished target would show.
    Game().VremaDeistv[0] = 4;
    host.Frames(60);
    EXPECT_FLOAT_EQ(Game().offset[1], done);
    EXPECT_FLOAT_EQ(Game().VremaDeistv[0], 4);
}

TEST_F(Exercise, LookingAtATargetHidesTheHint) {
    // Puts the exercise on step 2 without Plas, which would have switched the screens too. At this
    // step Act shows the hint, screen 5.
    Game().NomderWon = 2;
    Game().Act();
    ASSERT_TRUE(Shown(5));
    LookTowards(180);  // 3R
    host.Frames();
    EXPECT_FALSE(Shown(5));
}

TEST_F(Exercise, ACountdownRunOutStartsEverythingOver) {
    LookTowards(0);
    // Ten frames more than the 60 a target needs, so it is surely finished.
    host.Frames(70);
    ASSERT_TRUE(Game().tart[0]);
    LookTowards(-60);  // between the targets: the restart's own frame adds to none of them
    // A value below zero is what sets off the restart; writing it by hand saves the calls of Ttr1
    // that would otherwise count down to it.
    Game().VremaDeistv[0] = -0.01f;
    host.Frames();

    for (int n = 0; n < 4; ++n) EXPECT_FALSE(Game().tart[n]) << n;
    // 2R and 4R were not looked at in this test, so the 0.5 on their textures comes from the
    // restart itself. 3R is left out because it has begun to fill by the time of the check.
    for (const char* target : {"1R", "2R", "4R"}) EXPECT_FLOAT_EQ(Scroll(target).y, 0.5f) << target;
    EXPECT_FLOAT_EQ(Game().offset[0], 0.5f);
    EXPECT_FLOAT_EQ(Game().offset[1], 0.5f);
    EXPECT_FLOAT_EQ(Game().offset[3], 0.5f);
    // The view turned to 180 degrees faces 3R, which starts filling in the same frame.
    EXPECT_FLOAT_EQ(Game().offset[2], 0.5f + 0.5f / 60);
    // The body began at 40 degrees and the eye stood at -60; the restart turns both to 180.
    EXPECT_NEAR(host.Find("Body").transform.EulerAngles().y, 180, 0.01f);
    EXPECT_NEAR(host.Find("Eye").transform.LocalEulerAngles().y, 180, 0.01f);
    EXPECT_FLOAT_EQ(Game().VremaDeistv[0], 10);
    EXPECT_FLOAT_EQ(host.Get<Image>("Bar").fillAmount, 1);
}

TEST_F(Exercise, TheCountdownFallsOnlyThroughTtr1AndStopsJustBelowZero) {
    LookTowards(-60);
    host.Frames(60);
    EXPECT_FLOAT_EQ(Game().VremaDeistv[0], 10) << "nothing drives the countdown";

    Game().speedMT = 2;
    for (int i = 0; i < 60; ++i) {
        // A call takes speedMT times the frame time off the countdown: 2 / 60 over 60 frames
        // removes 2 seconds and leaves 8. The bar shows the share of 10 that is left, 0.8.
        Game().Ttr1();
        host.Frames();
    }
    EXPECT_NEAR(Game().VremaDeistv[0], 8, 0.01f);
    EXPECT_NEAR(host.Get<Image>("Bar").fillAmount, 0.8f, 0.001f);

    // One call takes 0.01 down by about 0.033 to -0.023. The result is read before another frame
    // runs, because a frame would see the negative value and start the exercise over.
    Game().VremaDeistv[0] = 0.01f;
    Game().Ttr1();
    const float below = Game().VremaDeistv[0];
    EXPECT_LT(below, 0);
    Game().VremaDeistv[0] = -0.03f;
    Game().Ttr1();
    EXPECT_FLOAT_EQ(Game().VremaDeistv[0], -0.03f) << "past -0.02 it no longer runs";
}

struct StepCase {
    const char* name;
    // Calls of Plas before the check, and also the NomderWon expected after them.
    int presses;
    // Expected state of S0 to S5, by index.
    bool shown[6];
};
// The row's name becomes part of the test's name, so it has to be unique within its table and made
// of letters and digits.
std::string Named(const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; }

// Each row counts from the level's own start, where S3 and S4 are shown. The first press swaps S3
// for S0, the second swaps S0 and S4 for S1, S2 and S5, and the third moves the step number alone.
const StepCase kSteps[] = {
    {"AtStart", 0, {false, false, false, true, true, false}},
    {"FirstPress", 1, {true, false, false, false, true, false}},
    {"SecondPress", 2, {false, true, true, false, false, true}},
    {"ThirdPressChangesNoScreen", 3, {false, true, true, false, false, true}},
};

// Adds a parameter to the existing fixture, so each row runs on a freshly loaded level.
class ExerciseSteps : public Exercise, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ExerciseSteps, PlasShowsTheScreensInTurn) {
    for (int i = 0; i < GetParam().presses; ++i) Game().Plas();
    EXPECT_EQ(Game().NomderWon, GetParam().presses);
    for (int s = 0; s < 6; ++s) EXPECT_EQ(Shown(s), GetParam().shown[s]) << "screen " << s;
}
INSTANTIATE_TEST_SUITE_P(InfoGame, ExerciseSteps, ::testing::ValuesIn(kSteps), Named);

TEST_F(Exercise, TheHintTogglesOnlyOnTheSecondStep) {
    Game().Act();
    EXPECT_FALSE(Shown(5)) << "step 0";
    Game().Plas();
    Game().Act();
    EXPECT_FALSE(Shown(5)) << "step 1";
    // The second press itself shows screen 5, so Ofer has to hide it before Act can be seen to
    // bring it back.
    Game().Plas();
    Game().Ofer();
    EXPECT_FALSE(Shown(5));
    Game().Act();
    EXPECT_TRUE(Shown(5));
    Game().Plas();
    // At step 3 Ofer leaves the hint as it is, whereas at step 2 it hid it.
    Game().Ofer();
    EXPECT_TRUE(Shown(5)) << "step 3";
}

TEST(InfoGameLinks, MissingLinksAreReportedAndTheGameRunsOn) {
    LevelHost host;
    host.LoadText(R"({"objects": [
      {"name": "Exercise", "components": [{"type": "InfoGame"}, {"type": "YcazButtn"}, {"type": "Button"},
                                          {"type": "PongMenu"}, {"type": "MenajemText", "Txt": "x"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Next", "components": [{"type": "Rect", "sizeDelta": [100, 50]}, {"type": "Image"},
                                        {"type": "Button", "onClick": ["Exercise:InfoGame.Plas"]}]}]}]})");
    host.Frames(3);
    host.Press("Canvas/Next");  // every screen link is missing: the press stops, reported, nothing else
    // Drives the restart with no body, targets or bar to work on. Index 0 relies on the list
    // having an entry although the level text sets none.
    host.Get<InfoGame>("Exercise").VremaDeistv[0] = -1;
    host.Frames(2);
    const auto& lines = host.GetEngine().services.diag->Lines();
    auto reported = [&](const std::string& what) {
        for (const std::string& l : lines)
            if (l.find(what) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(reported("InfoGame")) << "the exercise without its camera and surfaces";
    EXPECT_TRUE(reported("YcazButtn")) << "the button without a hero";
    EXPECT_TRUE(reported("MenajemText")) << "the label copy without its label";
    // Without a hero there is nothing to call, so the button must be left without a listener.
    EXPECT_EQ(host.Get<Button>("Exercise").clicked.Count(), 0u);
}

TEST(InfoGameLevel, ABrokenListIsRefusedNamingTheObjectAndField) {
    LevelHost host;
    try {
        // The list needs one value for each of the four targets. Loading has to throw, and FAIL
        // ends the test if it does not.
        host.LoadText(R"({"objects": [{"name": "Exercise", "components": [{"type": "InfoGame", "offset": [0.5, 0.5]}]}]})");
        FAIL() << "a level with two progress values for four targets loaded";
    } catch (const std::exception& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("\"Exercise\""), std::string::npos) << what;
        EXPECT_NE(what.find("offset"), std::string::npos) << what;
    }
}

// The game screen's jump and crouch buttons in a game level, connected at its start.
struct ButtonCase {
    const char* name;
    const char* button;
    // 0 connects the jump and 1 the crouch; the value 2 stands for the rest and connects neither.
    int i;
    bool jumps;
    bool crouches;
};
std::string ButtonNamed(const ::testing::TestParamInfo<ButtonCase>& info) { return info.param.name; }

const ButtonCase kButtons[] = {
    {"JumpButtonJumps", "Canvas/Hud/JumpButton", 0, true, false},
    {"CrouchButtonCrouches", "Canvas/Hud/CrouchButton", 1, false, true},
    {"AnyOtherValueConnectsNothing", "Canvas/Hud/JumpButton", 2, false, false},
};

class GameScreenButtons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(GameScreenButtons, ConnectTheHerosJumpOrCrouchAtStart) {
    for (int level : {1, 2}) {
        SCOPED_TRACE("level " + std::to_string(level));
        LevelHost host;
        host.Load(level);
        // Written between Load and the first frame, because the component reads it when it starts.
        // The third case relies on this to give the jump button the value 2.
        host.Get<YcazButtn>(GetParam().button).i = GetParam().i;
        host.Frames(30);  // the hero settles on the floor
        EXPECT_EQ(host.Get<YcazButtn>(GetParam().button).srl.Get(), &host.Find("Player"));
        EXPECT_EQ(host.Get<Button>(GetParam().button).clicked.Count(), GetParam().i <= 1 ? 1u : 0u);
        // A call listed in the level data as well would run next to the listener added at the
        // start, and one press would act twice.
        EXPECT_TRUE(host.Get<Button>(GetParam().button).onClick.empty()) << "one way of wiring the button";

        const float before = host.Get<RigidBody>("Player").Velocity().y;
        host.Press(GetParam().button);
        // The margin of 2 keeps small leftovers of settling from passing as a jump.
        EXPECT_EQ(host.Get<RigidBody>("Player").Velocity().y > before + 2, GetParam().jumps);
        EXPECT_EQ(host.Get<PlayerMoveController>("Player").garaj, GetParam().crouches);
    }
}
INSTANTIATE_TEST_SUITE_P(YcazButtn, GameScreenButtons, ::testing::ValuesIn(kButtons), ButtonNamed);

TEST(PongMenu, BobsItsObjectBetweenZeroAndDistKeepingXAndZ) {
    LevelHost host;
    // Deco's starting height of 7 lies outside the swing, so a component that left y alone would
    // fail the range check.
    host.LoadText(R"({"objects": [{"name": "Deco", "position": [2, 7, 3],
      "components": [{"type": "PongMenu", "Variant": true, "dist": 0.5, "Speed": 1}]},
      {"name": "Still", "position": [1, 4, 1], "components": [{"type": "PongMenu", "Variant": false, "dist": 0.5}]}]})");
    PongMenu& pong = host.Get<PongMenu>("Deco");
    EXPECT_EQ(pong.thr.Get(), &host.Find("Deco").transform);
    // Both start outside the swing of 0 to 0.5, so the first sample replaces them.
    float highest = -1, lowest = 9;
    bool fell = false;
    float last = 0;
    for (int i = 0; i < 120; ++i) {
        host.Frames();
        const Vec3 p = host.Find("Deco").transform.LocalPosition();
        if (i < 3) continue;  // the first fixed steps have not come yet
        EXPECT_FLOAT_EQ(p.y, pong.mth);
        EXPECT_FLOAT_EQ(p.x, 2);
        EXPECT_FLOAT_EQ(p.z, 3);
        highest = std::max(highest, p.y);
        lowest = std::min(lowest, p.y);
        // At i = 3 last holds no sample yet, so the comparison begins one frame later.
        if (i > 3 && p.y < last) fell = true;
        last = p.y;
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, 0.5f);
    EXPECT_GT(highest, 0.45f) << "two seconds reach the top of a half-metre swing";
    EXPECT_TRUE(fell) << "it comes back down";
    EXPECT_FLOAT_EQ(host.Find("Still").transform.LocalPosition().y, 4) << "Variant off: left alone";
}

TEST(MenajemText, CopiesItsTextIntoTheLabelEveryFrame) {
    LevelHost host;
    // The label starts as "level", so the first check proves that a copy took place; the tags are
    // passed on as written.
    host.LoadText(R"({"objects": [{"name": "Label", "components": [{"type": "Text", "text": "level"},
      {"type": "MenajemText", "Txt": "<b>first</b>", "textPro": "Label"}]}]})");
    host.Frames();
    EXPECT_EQ(host.Get<Text>("Label").text, "<b>first</b>");
    // A later change must reach the label too, which rules out a single copy made at the start.
    host.Get<MenajemText>("Label").Txt = "second";
    host.Frames();
    EXPECT_EQ(host.Get<Text>("Label").text, "second");
}

}  // namespace
}  // namespace lt::test

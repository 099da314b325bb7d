// The section switches and the final sequence that loads the first game level.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/level/level_loader.h"
#include "world/fucking_coliders.h"
#include "world/scene_deff_line.h"
#include "support/level_host.h"

namespace lt::test::world {
namespace {

// Stored as level 2; level 1 is a marker, so loading it shows.
const char* const kLevel = R"({"objects": [
  {"name": "Hero", "tag": "Player", "position": [0, 1, -50],
   "components": [{"type": "RigidBody", "isKinematic": true, "useGravity": false},
                  {"type": "CapsuleCollider", "radius": 0.3, "height": 1.6}]},
  {"name": "Script", "components": [
     {"type": "SceneDeffLine", "Effects": "Effects", "ZvD": "Noise", "Cam": "EndCamera", "Uuu": "Rig/Head",
      "Load": "Loading", "timer": 3, "SceneGame": ["S0", "S1", "S2", "S3", "S4"]}]},
  {"name": "Effects", "active": false}, {"name": "Noise", "active": false},
  {"name": "EndCamera", "active": false}, {"name": "Loading", "active": false},
  {"name": "Rig", "position": [5, 0, 0], "rotation": [0, 90, 0], "children": [{"name": "Head"}]},
  {"name": "S0"}, {"name": "S1", "active": false}, {"name": "S2"}, {"name": "S3", "active": false}, {"name": "S4", "active": false},
  {"name": "Switch", "position": [0, 1, 0],
   "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
                  {"type": "FuckingColiders", "Verjini": "Script"}]}
]})";
const char* const kMarker = R"({"objects": [{"name": "FirstLevel"}]})";

class Sections : public LevelHost {
public:
    // The final sequence asks for level 1 by its index, so its file has to be there before any
    // frame runs.
    Sections() : LevelHost(kLevel, {}, 2) { WriteFile("1.json", kMarker); }
    // Which of the five sections are shown, as a pattern like "10100".
    std::string Pattern() {
        std::string s;
        for (int i = 0; i < 5; ++i) s += Shown("S" + std::to_string(i)) ? '1' : '0';
        return s;
    }
    // Moves the hero at once, then runs two fixed steps so that physics can notice the new overlap
    // and the switch can react before the caller reads the pattern. The switch's box is 2 wide
    // around (0, 1, 0), so z -50 is far outside it.
    void HeroTo(Vec3 to) {
        Find("Hero").transform.SetPosition(to);
        Steps(2);
    }
};

// One set of flags and the section patterns it should lead to. afterLeaving is the state after
// entry and leaving together, so it includes what entry changed.
struct SwitchCase {
    const char* name;
    std::vector<bool> flags;
    const char* afterEntry;
    const char* afterLeaving;
};

class SectionSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SectionSwitch, RunsItsChosenOperationsOnEntryAndOnLeaving) {
    const SwitchCase& c = GetParam();
    Sections lv;
    // Set before the first step, because the level itself gives the switch no flags.
    lv.Get<FuckingColiders>("Switch").Coliders = c.flags;
    lv.Step();
    // The patterns of every case build on this start, with S0 and S2 shown, so a different start
    // ends the test here.
    ASSERT_EQ(lv.Pattern(), "10100");
    lv.HeroTo({0, 1, 0});
    EXPECT_EQ(lv.Pattern(), c.afterEntry);
    lv.HeroTo({0, 1, -50});
    EXPECT_EQ(lv.Pattern(), c.afterLeaving);
}

// Each single flag is tried alone, then all together. Flag 1 shows the order at work: from 10100,
// leaving hides sections 1 and 2 and shows 4, giving 10001. With all four, entry adds 1 and 3 for
// 11110, then leaving hides 0, 1 and 2 and shows 4 for 00011.
INSTANTIATE_TEST_SUITE_P(
    Flags, SectionSwitch,
    ::testing::Values(SwitchCase{"none_does_nothing", {false, false, false, false}, "10100", "10100"},
                      SwitchCase{"leaving_hides_section_0", {true, false, false, false}, "10100", "00100"},
                      SwitchCase{"leaving_swaps_1_and_2_for_4", {false, true, false, false}, "10100", "10001"},
                      SwitchCase{"entering_shows_section_3", {false, false, true, false}, "10110", "10110"},
                      SwitchCase{"entering_shows_section_1", {false, false, false, true}, "11100", "11100"},
                      // Col4 shows section 1 on entry; Col2 hides it again on leaving.
                      SwitchCase{"all_four", {true, true, true, true}, "11110", "00011"}),
    [](const ::testing::TestParamInfo<SwitchCase>& p) { return std::string(p.param.name); });

TEST(SectionSwitchHero, OtherBodiesDoNothing) {
    Sections lv;
    // With every flag on, a reaction to either the entry or the leaving would change the pattern.
    lv.Get<FuckingColiders>("Switch").Coliders = {true, true, true, true};
    // The body and collider stay the same and only the tag changes, so the tag alone decides
    // whether the switch reacts.
    lv.Find("Hero").tag = "Untagged";
    lv.Step();
    lv.HeroTo({0, 1, 0});
    lv.HeroTo({0, 1, -50});
    EXPECT_EQ(lv.Pattern(), "10100");
}

TEST(SectionSwitchFile, TheFlagsAreAListOfTrueAndFalse) {
    auto e = MakeEngine();
    std::unique_ptr<Scene> ok = LoadLevelText(
        R"({"objects": [{"name": "S", "components": [{"type": "FuckingColiders", "Coliders": [true, false, false, true]}]}]})",
        "levels/2.json", e->services);
    // Points into a component owned by the scene in `ok`, so it is valid only while that scene
    // lives.
    const auto* flags = &ok->Find("S")->GetComponent<FuckingColiders>()->Coliders;
    EXPECT_EQ(*flags, (std::vector<bool>{true, false, false, true}));
    try {
        // The number 1 must be refused and not read as true; the valid first entry shows that each
        // element is checked.
        LoadLevelText(R"({"objects": [{"name": "S", "components": [{"type": "FuckingColiders", "Coliders": [true, 1]}]}]})",
                      "levels/2.json", e->services);
        FAIL() << "a number among the flags loaded";
    } catch (const LevelError& err) {
        EXPECT_NE(std::string(err.what()).find("field \"Coliders\": expected a list of true or false, got 1"), std::string::npos)
            << err.what();
    }
}

// Follows one countdown in frames of 0.1 s, each taking 0.5 off the timer: 3, 2.5, 2, 1.5 and on
// to 0 and below. The effects show in the first active frame, the camera once the timer is below
// g, and the level loads once it is below 0.
TEST(FinalSequence, ShowsTheEndingThenTheCameraAndLoadsTheFirstLevel) {
    Sections lv;
    lv.Frame(0.1f);
    SceneDeffLine& s = lv.Get<SceneDeffLine>("Script");
    // g is already set while the sequence is idle, one unit below the timer's start of 3.
    EXPECT_FLOAT_EQ(s.g, 2);
    lv.Frame(0.1f);
    EXPECT_FALSE(lv.Shown("Effects")) << "idle until VzzAct";
    s.VzzAct = true;
    lv.Frame(0.1f);
    EXPECT_TRUE(lv.Shown("Effects"));
    EXPECT_TRUE(lv.Shown("Noise"));
    // The rig stands at x 5 and is turned 90 degrees, so a pose written in world space instead of
    // local space would fail here.
    EXPECT_EQ(lv.Find("Rig/Head").transform.LocalPosition(), (Vec3{0, 0.151f, 0.561f}));
    EXPECT_LT(Angle(lv.Find("Rig/Head").transform.LocalRotation(), Quat::Euler(-45, 0, 0)), 0.01f);
    EXPECT_FLOAT_EQ(s.timer, 2.5f);
    EXPECT_FALSE(lv.Shown("EndCamera"));
    lv.Frame(0.1f);  // 3 / 15 = 0.2 s: the timer meets g, not yet below it
    EXPECT_FALSE(lv.Shown("EndCamera"));
    lv.Frame(0.1f);
    EXPECT_TRUE(lv.Shown("EndCamera"));
    EXPECT_FALSE(lv.Shown("Loading"));
    // Three frames take the timer from 1.5 to exactly 0, the last value that does not load the
    // level.
    for (int i = 0; i < 3; ++i) lv.Frame(0.1f);
    EXPECT_FLOAT_EQ(s.timer, 0);
    EXPECT_EQ(lv.GetEngine().app.LevelIndex(), 2) << "0.6 s: the timer is 0, not below it";
    lv.Frame(0.1f);
    EXPECT_EQ(lv.GetEngine().app.LevelIndex(), 1);
    // The level index alone could change without a load, so the marker object is looked up too. By
    // now `s` belongs to the replaced scene and must not be read.
    EXPECT_NE(lv.GetHost().GetScene().Find("FirstLevel"), nullptr);
}

TEST(FinalSequence, ACountdownAtOrBelowZeroEndsInTheFirstFrame) {
    for (float start : {0.0f, -2.0f}) {
        // A new host for each start value, because the load replaces the scene that holds Script.
        Sections lv;
        // Both fields are set before any frame, so setting up the component, the countdown and the
        // load all have to fit into a single frame.
        lv.Get<SceneDeffLine>("Script").timer = start;
        lv.Get<SceneDeffLine>("Script").VzzAct = true;
        lv.GetEngine().services.log->Clear();
        lv.Frame(0.1f);
        EXPECT_EQ(lv.GetEngine().app.LevelIndex(), 1) << start;
    }
}

}  // namespace
}  // namespace lt::test::world

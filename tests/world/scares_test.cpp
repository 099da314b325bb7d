// The random scary sounds, the wandering figure and the swap volume.
#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/loop/log.h"
#include "platform/math/quat.h"
#include "world/audio_scrimer.h"
#include "world/dark.h"
#include "support/level_host.h"

namespace lt::test::world {
namespace {

// Runs three small levels through LevelHost and checks the timing and placement of random sounds,
// the walk of a figure inside a rectangle, and a trigger volume that swaps objects. Component
// fields in the JSON name other objects of the same level, so renaming an object means changing
// those fields too. The sound tests advance by frames of 0.1 s, the others by fixed steps. Each
// test runs one frame or step before it reads fields such as tm, nowe or v3, then compares them
// with the transforms or the clips played.
const char* const kSoundLevel = R"({"objects": [
  {"name": "Hero", "position": [10, 1, -4]},
  {"name": "Voice", "components": [{"type": "AudioSource", "playOnAwake": false}]},
  {"name": "Haunt", "components": [
     {"type": "AudioScrimer", "adk": ["scare_sting.ogg", "door_creak.ogg"], "ads": "Voice", "my": "Voice",
      "plaer": "Hero", "min": -3, "max": 3}]}
]})";

// Frames of 0.1 s, so a run of minutes stays short; returns the times of the plays.
std::vector<double> PlayTimes(LevelHost& lv, double seconds) {
    std::vector<double> times;
    // Index of the first clip without a time yet. It starts at 0, so a clip played before the call
    // would be timed at the first frame here.
    std::size_t seen = 0;
    const double end = lv.GetHost().Elapsed() + seconds;
    while (lv.GetHost().Elapsed() < end) {
        lv.Frame(0.1f);
        const auto& played = lv.Sound().PlayedClips();
        // A clip gets the time of the frame after which it is first seen, so the times are only as
        // fine as one 0.1 s frame.
        for (; seen < played.size(); ++seen) times.push_back(lv.GetEngine().time.time);
    }
    return times;
}

class ScarySounds : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(ScarySounds, ComeEvery35To119SecondsFromAroundTheHero) {
    LevelHost lv(kSoundLevel, {.seed = GetParam()});
    lv.Frame(0.1f);
    AudioScrimer& s = lv.Get<AudioScrimer>("Haunt");
    // Copied before the run, because it is the expected time of the first play.
    const float first = s.tm;
    EXPECT_GE(first, 35);
    EXPECT_LE(first, 119);
    EXPECT_EQ(first, std::floor(first)) << "whole seconds";

    const std::vector<double> times = PlayTimes(lv, 400);
    // Even the longest waits fit three plays into 400 s: about 119 + 119 + 119 = 357 s, plus a few
    // frames.
    ASSERT_GE(times.size(), 3u);
    EXPECT_NEAR(times[0], first, 0.11);
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], 35);
        // A wait can only end on a frame, so the upper bound leaves room for two frames of 0.1 s
        // and some rounding.
        EXPECT_LE(times[i] - times[i - 1], 119 + 0.25);
    }
    // nowe is the spot of the latest play. With the hero at (10, 1, -4) and a range of -3 to 3,
    // its x lies between 7 and 13.
    const Vec3 offset = s.nowe - Vec3{10, 1, -4};
    for (float o : {offset.x, offset.y, offset.z}) {
        EXPECT_GE(o, -3);
        EXPECT_LE(o, 3);
    }
    EXPECT_EQ(lv.Find("Voice").transform.Position(), s.nowe);
    for (const std::string& clip : lv.Sound().PlayedClips())
        EXPECT_TRUE(clip == "scare_sting.ogg" || clip == "door_creak.ogg") << clip;
}

INSTANTIATE_TEST_SUITE_P(Seeds, ScarySounds, ::testing::Values(1u, 7u, 2024u),
                         [](const ::testing::TestParamInfo<std::uint64_t>& seed) { return "seed" + std::to_string(seed.param); });

TEST(ScarySoundsWithoutClips, PlayNothingSayItOnceAndKeepTheirRhythm) {
    std::string level = kSoundLevel;
    const std::string clips = R"(["scare_sting.ogg", "door_creak.ogg"])";
    // The text in `clips` must match the level exactly: if find fails, replace throws
    // std::out_of_range.
    level.replace(level.find(clips), clips.size(), "[]");
    LevelHost lv(level);
    lv.Frame(0.1f);
    const float first = lv.Get<AudioScrimer>("Haunt").tm;
    lv.RunFor(first + 1, 0.1f);
    // Read again after the first wait, tm gives the length of the second. The two runs cover two
    // rounds, so a message repeated in each round would raise the count below to 2.
    const float second = lv.Get<AudioScrimer>("Haunt").tm;
    lv.RunFor(second + 1, 0.1f);
    EXPECT_TRUE(lv.Sound().PlayedClips().empty());
    int said = 0;
    for (const std::string& line : lv.GetEngine().diag.Lines()) said += line.find("adk has no clips") != std::string::npos;
    EXPECT_EQ(said, 1);
    // Zero can stand for "not chosen" here, because a spot around this hero has an x of at least
    // 7.
    EXPECT_NE(lv.Get<AudioScrimer>("Haunt").nowe, Vec3{}) << "the spot is still chosen";
    EXPECT_EQ(lv.GetEngine().services.log->Lines().size(), 0u);
}

const char* const kWanderLevel = R"({"objects": [
  {"name": "Corner1", "position": [-4, 0, 10]},
  {"name": "Corner2", "position": [4, 0, 0]},
  {"name": "Figure", "position": [0, 0.9, 10], "components": [
     {"type": "Dark", "Rad": 2, "Speed": 1.5, "tr": "Figure", "g1": "Corner1", "g2": "Corner2"}]},
  {"name": "Judge", "position": [0, 2, 30], "components": [
     {"type": "Dark", "Rad": 2, "Speed": 1, "tr": "Other", "g1": "Corner1", "g2": "Corner2"}]},
  {"name": "Other", "position": [3, 0.5, 9]}
]})";

// The x range runs between the two corners. The z range is Corner1's 10 plus or minus the Rad of
// 2; Corner2's z of 0 has no part in it. The height is that of the moved object, so the caller
// passes it.
void ExpectInRectangle(Vec3 p, float y) {
    EXPECT_GE(p.x, -4);
    EXPECT_LE(p.x, 4);
    EXPECT_GE(p.z, 8);
    EXPECT_LE(p.z, 12);
    EXPECT_FLOAT_EQ(p.y, y);
}

TEST(WanderingFigure, WalksAtItsSpeedFacingItsTargetAndPicksANewOneOnArrival) {
    LevelHost lv(kWanderLevel);
    lv.Step();
    Dark& dark = lv.Get<Dark>("Figure");
    EXPECT_FLOAT_EQ(dark.x1, -4);
    EXPECT_FLOAT_EQ(dark.x2, 4);
    ExpectInRectangle(dark.v3, 0.9f);
    Transform& figure = lv.Find("Figure").transform;

    int targets = 0;
    // The longest crossing of the 8 by 4 rectangle is about 8.9, or 300 steps of 0.03, so 2000
    // steps leave ample room for three arrivals.
    for (int i = 0; i < 2000 && targets < 3; ++i) {
        // Both are saved before the step, which may replace the target on arrival.
        const Vec3 target = dark.v3, before = figure.Position();
        lv.Step();
        if (dark.v3 != target) {
            ++targets;
            ExpectInRectangle(dark.v3, 0.9f);
            EXPECT_LT(Distance(before, target), 1.5f * 0.02f + 1e-4f) << "only on arrival";
            continue;
        }
        const float moved = Distance(before, figure.Position());
        EXPECT_LE(moved, 1.5f * 0.02f + 1e-5f);
        // The last stretch is left out: a step there may be cut short by the target, and the
        // direction to it is hard to judge.
        if (Distance(figure.Position(), target) > 0.1f) {
            EXPECT_NEAR(moved, 1.5f * 0.02f, 1e-4f);
            const Vec3 towards = (target - before).Normalized();
            EXPECT_GT(Dot(figure.Forward(), towards), 0.999f) << "faces where it goes";
        }
    }
    EXPECT_EQ(targets, 3);
}

TEST(WanderingFigure, ArrivalIsJudgedFromItsOwnObjectAlongTheLineThroughTheOrigin) {
    // The component on Judge moves Other; Judge stands on the line through the target.
    LevelHost lv(kWanderLevel);
    lv.Step();
    Dark& judge = lv.Get<Dark>("Judge");
    judge.v3 = {0, 1, 15};  // the direction of (0, 2, 30)
    lv.Step();
    EXPECT_NE(judge.v3, (Vec3{0, 1, 15})) << "counted as arrived, though Other is far away";
    // The height comes from Other, at 0.5, and not from Judge, which stands at 2.
    ExpectInRectangle(judge.v3, lv.Find("Other").transform.Position().y);
}

const char* const kSwapLevel = R"({"objects": [
  {"name": "Body", "position": [0, 0, -10], "components": [{"type": "RigidBody", "isKinematic": true}, {"type": "SphereCollider", "radius": 0.3}]},
  {"name": "Corridor", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 6]},
                                      {"type": "LightThon", "gm1": "Red", "gm2": "Lamp", "gm3": "Fixture"}]},
  {"name": "Red", "active": false}, {"name": "Lamp"}, {"name": "Fixture"}
]})";

TEST(SwapVolume, AnyBodyInsideSwapsTheObjectsAndLeavingSwapsThemBack) {
    LevelHost lv(kSwapLevel);
    lv.Step();
    // The volume reaches from z -3 to 3, so z 1 is well inside and the starting z of -10 well
    // outside.
    lv.Find("Body").transform.SetPosition({0, 0, 1});
    ASSERT_TRUE(lv.StepUntil([&] { return lv.Shown("Red"); }, 0.2));
    EXPECT_FALSE(lv.Shown("Lamp"));
    EXPECT_FALSE(lv.Shown("Fixture"));
    lv.Find("Body").transform.SetPosition({0, 0, -10});
    ASSERT_TRUE(lv.StepUntil([&] { return !lv.Shown("Red"); }, 0.2));
    EXPECT_TRUE(lv.Shown("Lamp"));
    EXPECT_TRUE(lv.Shown("Fixture"));
}

}  // namespace
}  // namespace lt::test::world

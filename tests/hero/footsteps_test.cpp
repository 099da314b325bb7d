// The hero's footsteps follow how far he walks on the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hero/footsteps.h"
#include "platform/audio/audio_source.h"
#include "support/level_host.h"

namespace lt::test::world {
namespace {

const char* const kWalkLevel = R"({"objects": [
  {"name": "Hero", "components": [{"type": "Footsteps", "source": "Hero/Steps", "stepLength": 0.75}],
   "children": [{"name": "Steps", "components": [{"type": "AudioSource", "clip": "footstep.ogg", "playOnAwake": false}]}]}
]})";

struct Walk {
    const char* name;
    Vec3 perFrame;  // how the hero moves each frame of 1/60 s
    int frames;
    int steps;
};

class Footsteps : public ::testing::TestWithParam<Walk> {};

TEST_P(Footsteps, SoundOncePerStepLengthWalkedOnTheGround) {
    const Walk& w = GetParam();
    LevelHost lv(kWalkLevel);
    lv.Frame();
    GameObject& hero = lv.Find("Hero");
    for (int f = 0; f < w.frames; ++f) {
        hero.transform.SetPosition(hero.transform.Position() + w.perFrame);
        lv.Frame();
    }
    const auto& played = lv.Sound().PlayedClips();
    EXPECT_EQ(std::count(played.begin(), played.end(), "footstep.ogg"), w.steps);
}

// Two floors side by side, the east one of metal; the hero walks from the plain one onto it.
const char* const kTwoFloors = R"({"objects": [
  {"name": "Plain", "position": [0, -0.1, 0], "scale": [4, 0.2, 4], "components": [{"type": "BoxCollider"}]},
  {"name": "Deck", "position": [4, -0.1, 0], "components": [{"type": "StepSurface", "clip": "footstep_metal.ogg"}],
   "children": [{"name": "Plate", "scale": [4, 0.2, 4], "components": [{"type": "BoxCollider"}]}]},
  {"name": "Hero", "position": [0, 0.9, 0], "components": [{"type": "Footsteps", "source": "Hero/Steps", "stepLength": 0.75},
     {"type": "CapsuleCollider", "isTrigger": true}],
   "children": [{"name": "Steps", "components": [{"type": "AudioSource", "clip": "footstep.ogg", "playOnAwake": false}]}]}
]})";

TEST(FootstepSurfaces, TheFloorUnderfootDecidesTheClipAndItsGroupCounts) {
    LevelHost lv(kTwoFloors);
    lv.Frame();
    GameObject& hero = lv.Find("Hero");
    std::vector<std::string> heard;
    // East across the plain floor, onto the deck (its surface sits on the plate's parent),
    // and back: 2 m each way at 5 cm a frame.
    for (float dir : {1.0f, -1.0f}) {
        for (int f = 0; f < 80; ++f) {
            hero.transform.SetPosition(hero.transform.Position() + Vec3{0.05f * dir, 0, 0});
            lv.Frame();
        }
    }
    for (const auto& s : lv.Sound().Heard()) heard.push_back(s.clip);
    ASSERT_GE(heard.size(), 6u);
    EXPECT_EQ(heard.front(), "footstep.ogg");
    EXPECT_NE(std::find(heard.begin(), heard.end(), "footstep_metal.ogg"), heard.end()) << "nothing heard on the deck";
    EXPECT_EQ(heard.back(), "footstep.ogg") << "back on the plain floor, its own clip again";
    EXPECT_EQ(lv.Get<AudioSource>("Hero/Steps").clip, "footstep.ogg");
}

INSTANTIATE_TEST_SUITE_P(Walks, Footsteps,
                         ::testing::Values(Walk{"StandingStill", {0, 0, 0}, 120, 0},
                                           // 3.2 m at a walk: a step each 0.75 m.
                                           Walk{"Walking", {0, 0, 0.05f}, 64, 4},
                                           // The same 3.2 m at a run: as many steps, sooner.
                                           Walk{"Running", {0.06f, 0, 0.08f}, 32, 4},
                                           Walk{"Falling", {0, -0.1f, 0.05f}, 60, 0},
                                           Walk{"PutBackElsewhere", {0, 0, 5.0f}, 10, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace lt::test::world

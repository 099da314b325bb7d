// The hero's footsteps follow how far he walks on the ground.
#include <gtest/gtest.h>

#include <algorithm>

#include "hero/footsteps.h"
#include "support/level_host.h"

namespace lt::test::world {
namespace {

const char* const kWalkLevel = R"({"objects": [
  {"name": "Hero", "components": [{"type": "Footsteps", "source": "Hero/Steps", "stepLength": 0.75}],
   "children": [{"name": "Steps", "components": [{"type": "AudioSource", "clip": "footstep.wav", "playOnAwake": false}]}]}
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
    EXPECT_EQ(std::count(played.begin(), played.end(), "footstep.wav"), w.steps);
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

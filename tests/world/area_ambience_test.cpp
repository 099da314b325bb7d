// Each area of the game levels has its own sound, placed where it comes from: standing in
// the area it is heard, and it has faded out in the areas far from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigid_body.h"
#include "support/level_host.h"

namespace lt::test {
namespace {

struct Area {
    const char* name;
    int level;
    Vec3 standing;       // where the hero stands in it
    const char* source;  // the area's own sound
    Vec3 far;            // a spot in another area, out of its reach
};

class AreaAmbience : public ::testing::TestWithParam<Area> {};

TEST_P(AreaAmbience, IsHeardInTheAreaAndFadesFarFromIt) {
    const Area& a = GetParam();
    LevelHost host;
    host.Load(a.level);
    host.Frame();
    GameObject& hero = host.Find("Player");
    const AudioSource& s = host.Get<AudioSource>(a.source);
    Audio& audio = host.Sound();
    EXPECT_TRUE(s.loop && s.spatial);
    EXPECT_TRUE(audio.IsPlaying(s));

    // The camera, which carries the listener, follows the body within a few frames.
    auto standAt = [&](Vec3 p) {
        for (int f = 0; f < 10; ++f) {
            hero.transform.SetPosition(p);
            host.Frame();
        }
    };
    standAt(a.standing);
    EXPECT_GT(audio.EffectiveVolume(s), 0.05f) << "standing in " << a.name;
    standAt(a.far);
    EXPECT_EQ(audio.EffectiveVolume(s), 0.0f) << "far from " << a.name;
}

const Area kAreas[] = {
    {"Lab", 1, {0, 0.93f, 11}, "Ambience/LabHum", {0, 0.93f, 27}},
    {"Corridor", 1, {0, 0.93f, 24}, "Ambience/CorridorDrips", {0, 0.93f, 9}},
    {"Stairwell", 1, {0, -1.8f, 41}, "Ambience/StairwellDrone", {0, 0.93f, 10}},
    {"BoilerRoom", 1, {11, -1.8f, 40}, "Ambience/BoilerMachinery", {0, 0.93f, 24}},
    {"LowerHall", 1, {29, -11.5f, 39}, "Ambience/HallDrips", {11, -1.8f, 40}},
    {"EndlessStairs", 1, {28, -5, 26}, "Ambience/ShaftDrone", {0, 0.93f, 11}},
    {"Maze", 1, {26.5f, 7.4f, 46}, "Ambience/MazeHum", {29, -11.5f, 39}},
    {"ArrivalRoom", 2, {0, 0.93f, 5}, "Ambience/ArrivalHum", {0, 0.93f, 60}},
    {"Range", 2, {0, 0.93f, 60}, "Ambience/RangeWind", {0, 0.93f, 2}},
};

INSTANTIATE_TEST_SUITE_P(Levels, AreaAmbience, ::testing::ValuesIn(kAreas),
                         [](const auto& p) { return std::string(p.param.name); });

// One run through a level as the sound record tells it: the level's every area sound
// starts with it and loops, each area is walked with steps heard there and its own sound
// up, and in level 1 the crowbar's pick-up is heard.
TEST(AreaSoundsOfARun, TheRecordHoldsTheStepsOfEveryAreaThePickUpAndEveryAreasSound) {
    for (int level : {1, 2}) {
        SCOPED_TRACE("level " + std::to_string(level));
        LevelHost host;
        host.Load(level);
        if (level == 1) {
            host.Script("tests/hero/scripts/level1_crowbar_drop.txt");
            host.RunTo(8.5);  // the crowbar is picked up on the way
        }
        host.Frames(2);
        GameObject& hero = host.Find("Player");
        RigidBody& body = host.Get<RigidBody>("Player");
        Audio& audio = host.Sound();
        for (const Area& a : kAreas) {
            if (a.level != level) continue;
            SCOPED_TRACE(a.name);
            const AudioSource& own = host.Get<AudioSource>(a.source);
            const std::size_t before = audio.Heard().size();
            // Two metres' walk through the area, at walking pace, carried a hand's breadth over the floor.
            for (int f = 0; f < 90; ++f) {
                hero.transform.SetPosition(a.standing + Vec3{0, 0.1f, f / 45.0f - 1});
                body.SetVelocity({0, 0, 0});
                host.Frame();
            }
            EXPECT_GT(audio.EffectiveVolume(own), 0.05f) << "its sound while walking it";
            int steps = 0;
            for (std::size_t i = before; i < audio.Heard().size(); ++i)
                steps += audio.Heard()[i].source == "Player/Steps" && audio.Heard()[i].gain > 0;
            EXPECT_GE(steps, 2) << "steps heard in it";
        }
        int loops = 0, pickUps = 0;
        for (const Area& a : kAreas)
            for (const auto& h : audio.Heard())
                loops += a.level == level && h.source == a.source && h.frame <= 1;
        for (const auto& h : audio.Heard()) pickUps += h.clip == "pickup.ogg";
        EXPECT_EQ(loops, static_cast<int>(std::count_if(std::begin(kAreas), std::end(kAreas), [&](const Area& a) { return a.level == level; })))
            << "every area's sound starts with the level";
        EXPECT_EQ(pickUps, level == 1 ? 1 : 0);
    }
}

}  // namespace
}  // namespace lt::test

// Each area of the game levels has its own sound, placed where it comes from: standing in
// the area it is heard, and it has faded out in the areas far from it.
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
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

INSTANTIATE_TEST_SUITE_P(
    Levels, AreaAmbience,
    ::testing::Values(Area{"Lab", 1, {0, 0.93f, 11}, "Ambience/LabHum", {0, 0.93f, 27}},
                      Area{"Corridor", 1, {0, 0.93f, 24}, "Ambience/CorridorDrips", {0, 0.93f, 9}},
                      Area{"Stairwell", 1, {0, -1.8f, 41}, "Ambience/StairwellDrone", {0, 0.93f, 10}},
                      Area{"BoilerRoom", 1, {11, -1.8f, 40}, "Ambience/BoilerMachinery", {0, 0.93f, 24}},
                      Area{"LowerHall", 1, {29, -11.5f, 39}, "Ambience/HallDrips", {11, -1.8f, 40}},
                      Area{"EndlessStairs", 1, {28, -5, 26}, "Ambience/ShaftDrone", {0, 0.93f, 11}},
                      Area{"Maze", 1, {26.5f, 7.4f, 46}, "Ambience/MazeHum", {29, -11.5f, 39}},
                      Area{"ArrivalRoom", 2, {0, 0.93f, 5}, "Ambience/ArrivalHum", {0, 0.93f, 60}},
                      Area{"Range", 2, {0, 0.93f, 60}, "Ambience/RangeWind", {0, 0.93f, 2}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace lt::test

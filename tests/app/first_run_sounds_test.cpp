// The first playable run as it sounds, from the record of what played: the main menu's
// room, a click for every button pressed, the lab's hum and its tiled floor, the concrete
// of the corridor, and each event of the run in the order it happened.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "persistence/keys.h"
#include "platform/app/game_files.h"
#include "platform/audio/audio.h"
#include "platform/store/store.h"
#include "presentation/event_sounds.h"
#include "support/level_host.h"

namespace lt::test {
namespace {

const std::string kScript = "tests/menus/first_run.script";

class FirstRunSounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        LevelHost host;
        Store& store = host.GetStore();
        store.SetString(keys::kPrivacyPolicy, "Yes");  // as the script expects
        store.SetString(keys::kLanguage, "EN");
        store.SetFloat(keys::kSensitivity, 55);
        host.Load(0);
        host.Script(kScript);
        host.RunTo(19);
        heard_ = new std::vector<Audio::HeardSound>(host.Sound().Heard());
    }
    static void TearDownTestSuite() {
        delete heard_;
        heard_ = nullptr;
    }
    static int Count(const std::string& clip) {
        return static_cast<int>(std::count_if(heard_->begin(), heard_->end(), [&](const auto& s) { return s.clip == clip; }));
    }
    // The first time `clip` is heard from `source` with some volume; -1 for never.
    static long long FirstHeard(const std::string& clip, const std::string& source = "") {
        for (const auto& s : *heard_)
            if (s.clip == clip && (source.empty() || s.source == source) && s.gain > 0) return s.frame;
        return -1;
    }
    static std::vector<Audio::HeardSound>* heard_;
};
std::vector<Audio::HeardSound>* FirstRunSounds::heard_ = nullptr;

TEST_F(FirstRunSounds, EveryButtonPressedClicksOnce) {
    int presses = 0;
    std::ifstream script(GameRoot() + "/" + kScript);
    for (std::string line; std::getline(script, line);) presses += line.find(" press \"") != std::string::npos;
    ASSERT_GT(presses, 10);
    EXPECT_EQ(Count("click.ogg"), presses);
}

TEST_F(FirstRunSounds, TheEventsSoundInTheOrderTheyHappen) {
    const std::vector<Cue> order = {Cue::FlashlightOn, Cue::PickUp, Cue::HardLanding, Cue::Bleeding, Cue::Saved,
                                    Cue::Death, Cue::SecondChance, Cue::Saved};
    std::size_t next = 0;
    for (const auto& s : *heard_)
        if (next < order.size() && s.clip == SoundOf(order[next]).clip) ++next;
    EXPECT_EQ(next, order.size()) << "stopped waiting for " << (next < order.size() ? SoundOf(order[next]).clip : "");
    EXPECT_EQ(Count(SoundOf(Cue::Death).clip), 1);
}

TEST_F(FirstRunSounds, EachPlaceIsHeardWithItsOwnFloorAndAmbience) {
    EXPECT_GE(FirstHeard("amb_hum.ogg", "Ambience/RoomHum"), 0) << "the main menu's room";
    const long long lab = FirstHeard("amb_hum.ogg", "Ambience/LabHum");
    const long long tiles = FirstHeard("footstep_tile.ogg", "Player/Steps");
    const long long concrete = FirstHeard("footstep.ogg", "Player/Steps");
    EXPECT_GE(lab, 0) << "the lab";
    EXPECT_GT(tiles, lab) << "steps on the lab's tiles";
    EXPECT_GT(concrete, tiles) << "then on the corridor's concrete";
}

}  // namespace
}  // namespace lt::test

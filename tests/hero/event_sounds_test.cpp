// What the hero hears as things happen in level 1, read from the record of sounds: each
// event of his equipment sounds once, when it happens, and not before.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "equipment/inventure.h"
#include "hero/docher_invent.h"
#include "persistence/keys.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/store/store.h"
#include "presentation/event_sounds.h"
#include "platform/store/test_vfs.h"
#include "support/level_host.h"

namespace lt::test {
namespace {

// Level 1 a moment after a new game starts.
class Level1 : public LevelHost {
public:
    Level1() {
        GetStore().SetString(keys::kSlotRequest, keys::kNewGameRequest);
        Load(1);
        RunFor(0.5);
    }
    int Heard(const std::string& clip) {
        const auto& h = Sound().Heard();
        return static_cast<int>(std::count_if(h.begin(), h.end(), [&](const Audio::HeardSound& s) { return s.clip == clip; }));
    }
};

struct Event {
    const char* name;
    Cue cue;
    std::function<void(Level1&)> act;
};

class EventSounds : public ::testing::TestWithParam<Event> {};

TEST_P(EventSounds, SoundOnceWhenItHappens) {
    const Event& e = GetParam();
    Level1 lv;
    const std::string clip = SoundOf(e.cue).clip;
    ASSERT_EQ(lv.Heard(clip), 0) << "heard before it happened";
    e.act(lv);
    lv.RunFor(0.5);
    EXPECT_EQ(lv.Heard(clip), 1);
}

Inventure& Equipment(Level1& lv) { return lv.Get<Inventure>("Player"); }

// The bag open at its first slot, which a new game fills.
DocherInvent& FirstBagItem(Level1& lv) {
    auto& hero = lv.Get<DocherInvent>("Player");
    hero.Open();
    LevelHost::Call(hero, "Itme0");
    return hero;
}



INSTANTIATE_TEST_SUITE_P(
    Level1, EventSounds,
    ::testing::Values(
        Event{"FlashlightOn", Cue::FlashlightOn, [](Level1& lv) { Equipment(lv).Item1(); }},
        Event{"FlashlightOff", Cue::FlashlightOff,
              [](Level1& lv) {
                  Equipment(lv).Item1();
                  Equipment(lv).Item1();
              }},
        Event{"CrowbarIntoHand", Cue::IntoHand, [](Level1& lv) { Equipment(lv).Item2(); }},
        // The bag's first slot holds an item of the new game: taken in hand, then thrown.
        Event{"BagItemIntoHand", Cue::IntoHand, [](Level1& lv) { FirstBagItem(lv).Viborat(); }},
        Event{"Throw", Cue::Throw, [](Level1& lv) { FirstBagItem(lv).Vikin(); }},
        // Draining with the flashlight on, past the warning mark: warned once, not each step.
        Event{"BatteryLow", Cue::BatteryLow,
              [](Level1& lv) {
                  Equipment(lv).Item1();
                  Equipment(lv).Betere = kLowBattery + 0.2f;
                  lv.RunFor(2);
              }},
        Event{"BatteryDies", Cue::FlashlightOff,
              [](Level1& lv) {
                  Equipment(lv).Item1();
                  Equipment(lv).Betere = 0.3f;
                  lv.RunFor(2);
              }},
        Event{"Charging", Cue::Charging,
              [](Level1& lv) {
                  lv.Find("Player").transform.SetPosition(lv.Find("ChargingPoint").transform.Position());
                  lv.RunFor(0.5);
              }},
        Event{"Saved", Cue::Saved,
              [](Level1& lv) {
                  auto& hero = lv.Get<DocherInvent>("Player");
                  hero.Saver = 2;
                  hero.Savet();
              }}),
    [](const auto& p) { return std::string(p.param.name); });

// The volume setting is the master volume of everything: the events, the buttons and the
// ambience alike.
TEST(SoundVolume, ScalesEventsButtonsAndAmbience) {
    auto heardAt = [](float volume) {
        LevelHost lv;
        lv.GetStore().SetFloat(keys::kSoundVolume, volume);
        lv.GetStore().SetString(keys::kSlotRequest, keys::kNewGameRequest);
        lv.Load(1);
        lv.RunFor(0.5);
        lv.Press("Canvas/Equipment/FlashlightButton");
        lv.RunFor(0.1);
        float flashlight = -1, click = -1;
        for (const auto& h : lv.Sound().Heard()) {
            if (h.clip == SoundOf(Cue::FlashlightOn).clip) flashlight = h.gain;
            if (h.clip == "click.ogg") click = h.gain;
        }
        const float hum = lv.Sound().EffectiveVolume(lv.Get<AudioSource>("Ambience/LabHum"));
        return std::vector<float>{flashlight, click, hum};
    };
    const std::vector<float> full = heardAt(1), half = heardAt(0.5f);
    for (std::size_t i = 0; i < full.size(); ++i) {
        EXPECT_GT(full[i], 0) << "sound " << i;
        EXPECT_NEAR(half[i], full[i] / 2, 1e-4) << "sound " << i;
    }
}

// With saving off (here a full disk) the save cannot be kept: no chime says it was.
TEST(SaveChime, IsNotHeardWhenSavingIsOff) {
    const std::string data = ::testing::TempDir() + "/lintara_save_chime_" + std::to_string(getpid());
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    {
        TestVfs vfs;
        vfs.SetDiskFull(true);
        LevelHostDef def;
        def.dataDir = data;
        LevelHost lv(def);
        ASSERT_FALSE(lv.GetStore().Saving());
        lv.GetStore().SetString(keys::kSlotRequest, keys::kNewGameRequest);
        lv.Load(1);
        lv.RunFor(0.5);
        auto& hero = lv.Get<DocherInvent>("Player");
        hero.Saver = 2;
        hero.Savet();
        lv.RunFor(0.5);
        EXPECT_EQ(lv.Calls(std::string("play ") + SoundOf(Cue::Saved).clip), 0);
    }
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace lt::test

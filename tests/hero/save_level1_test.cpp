// Level 1 saved from the pause menu into slot 3 and started afresh with the slot request
// "Seve3": the hero and the four items are where the save left them.
#include <gtest/gtest.h>

#include <cmath>

#include "support/game_run.h"
#include "persistence/keys.h"
#include "platform/loop/log.h"
#include "platform/store/store.h"

namespace lt {
namespace {

using test::Dump;
using test::GameRun;

// Leaves a slot request in the settings.db of the run's own folder, where the next Run picks it up
// at its start. The store closes on return, so the calls sit between runs.
void Request(const GameRun& run, const std::string& request) {
    Log log;
    log.echo = false;
    auto store = OpenFileStore(run.Path("settings.db"), log);
    store->SetString(keys::kSlotRequest, request);
    store->Commit();
    store->Flush();
}

// Straight-line distance between two dumped objects: the root of the three summed squares. A shift
// of 0.01 on every axis gives about 0.017, still inside the 0.02 the test allows.
float Distance(const nlohmann::json& a, const nlohmann::json& b) {
    float d = 0;
    for (int i = 0; i < 3; ++i) d += std::pow(a["position"][i].get<float>() - b["position"][i].get<float>(), 2.0f);
    return std::sqrt(d);
}

// The stick is released a second before the menu opens, and the dump follows the Yes, so it shows
// the hero where the save found him.
constexpr const char* kSaveScript = R"(# a new game: crowbar and flashlight in the hand, the bottle on the side table
0.5 stick left 0.3333 0.8333
2.5 stick left 0 0
3.5 press "Canvas/Menu/MenuButton"
3.6 press "Canvas/Menu/Panel/Bar/Save"
3.7 press "Canvas/Menu/Panel/SaveSlots/Slot3"
3.8 press "Canvas/Menu/Panel/SaveAsk/Yes"
3.9 dump "DIR/saved.json"
)";

TEST(SaveInLevel1, ASlotSavedFromThePauseMenuIsRestoredAtTheNextStart) {
    GameRun run;
    Request(run, keys::kNewGameRequest);
    ASSERT_EQ(run.Run(kSaveScript, 4), 0) << run.Log();
    const Dump saved(run.Path("saved.json"));
    const auto& hero = saved.Object("Player");
    // Without this, a load that ignored the slot and used the level's usual start could pass the
    // distance check below.
    ASSERT_GT(std::abs(hero["position"][2].get<float>() - 10.77f), 1.0f) << "the hero walked before saving";

    Log log;
    log.echo = false;
    {
        // The block closes this store before Request opens the same file again.
        auto store = OpenFileStore(run.Path("settings.db"), log);
        EXPECT_EQ(store->GetInt("Save3"), 1);
        EXPECT_EQ(store->GetInt("SceneOpen3"), 1);
        // 0 goes with the items in the hand and 1 with those lying loose, the same split as in the
        // two loops below.
        EXPECT_EQ(store->GetInt("SaveItm3Lom"), 0);
        EXPECT_EQ(store->GetInt("SaveItm3Fonar"), 0);
        EXPECT_EQ(store->GetInt("SaveItm3Vodka"), 1);
        EXPECT_EQ(store->GetInt("SaveItm3skotch"), 1);
        EXPECT_NEAR(store->GetFloat("Save3PlayerZ"), hero["position"][2].get<float>(), 0.0006f);
    }

    Request(run, keys::SlotRequest(3));
    ASSERT_EQ(run.Run("0.1 dump \"DIR/loaded.json\"\n", 0.2), 0) << run.Log();
    const Dump loaded(run.Path("loaded.json"));
    EXPECT_LT(Distance(loaded.Object("Player"), hero), 0.02f);
    EXPECT_NEAR(loaded.Object("Player")["eulerAngles"][1].get<float>(), hero["eulerAngles"][1].get<float>(), 0.01f);
    for (const char* held : {"Lom", "Fonar"}) {
        SCOPED_TRACE(held);
        const auto& o = loaded.Named(held);
        EXPECT_EQ(o["path"], std::string("Player/Camera/Arm/") + held);
        EXPECT_FALSE(o["activeSelf"].get<bool>());
        EXPECT_EQ(o["layer"], 11);
    }
    // Loose items are compared with the first run's dump, not with fixed coordinates.
    for (const char* loose : {"Vodka", "skotch"}) {
        SCOPED_TRACE(loose);
        const auto& o = loaded.Named(loose);
        EXPECT_EQ(o["layer"], 10);
        EXPECT_LT(Distance(o, saved.Named(loose)), 0.02f);
    }
    EXPECT_EQ(loaded.Fields("Player", "DocherInvent")["saveVers"], 3);
}

}  // namespace
}  // namespace lt

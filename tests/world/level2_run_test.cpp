// The second game level through the game itself: a new game from the main menu, down level
// 1's descent to its door, the bag, the launch desk, the big rocket's flight and its blast,
// the final sequence back to level 1; and a save taken in level 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "support/game_run.h"
#include "persistence/keys.h"
#include "platform/loop/log.h"
#include "platform/store/store.h"

namespace lt {
namespace {

using test::Dump;
using test::GameRun;

std::string Script(const std::string& name) {
    std::ifstream in(GameRoot() + "/tests/world/scripts/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Request(const GameRun& run, const std::string& request) {
    Log log;
    log.echo = false;
    auto store = OpenFileStore(run.Path("settings.db"), log);
    store->SetString(keys::kSlotRequest, request);
    store->Commit();
    store->Flush();
}

// Level 2 is reached the one way the game has: the descent from a new game to level 1's door.
TEST(Level2Run, FromLevel1sExitThroughTheBagAndTheBlastToTheFinalSequenceAndBack) {
    GameRun run;
    run.Agreed();
    ASSERT_EQ(run.Run(Script("level1_descent.txt") + Script("level2_and_back.script"), 155, 0), 0) << run.Log();
    const std::string log = run.Log();

    const Dump bag(run.Path("bag.json"));
    ASSERT_EQ(bag.Object("Player")["position"].size(), 3u);
    for (const char* item : {"Lom", "Fonar", "Vodka"})
        EXPECT_NO_THROW(bag.Object(std::string("Player/Camera/BagHand/") + item)) << item << " is in the bag";
    EXPECT_EQ(bag.Fields("Bag", "Invent")["namItm"], 3);
    // The first slot holds the first item taken, the bottle, and its button names it.
    EXPECT_EQ(bag.Fields("Overlay/Bag/Panel/Chosen/Name", "Text")["text"], "Вода 40");
    // The hero state took none of them: they lie on the bag's own layer.
    for (const auto& o : bag.Fields("Player", "DocherInvent")["Tt"]) EXPECT_TRUE(o.is_null() || o.get<std::string>().find("BagHand") == std::string::npos);

    const Dump desk(run.Path("desk.json"));
    EXPECT_TRUE(desk.Shown("Overlay/LaunchControls"));
    // On the way the sections switched: the arrival room's lamp went out behind the hero,
    // the corridor's exit glow lit while he was in it, and past the gate its lamp went out,
    // the alarm over the gate and the beacon on the pad came on.
    EXPECT_FALSE(desk.Shown("Arrival/Lamp/Light"));
    EXPECT_FALSE(desk.Shown("Corridor/ExitGlow"));
    EXPECT_FALSE(desk.Shown("Corridor/LampNear"));
    EXPECT_TRUE(desk.Shown("Range/GateAlarm"));
    EXPECT_TRUE(desk.Shown("Range/Pad/Beacon"));
    EXPECT_NEAR(desk.Object("Range/Shelter/Door")["eulerAngles"][1].get<float>(), 180, 0.01f) << "the shelter stays shut until the launch";

    const Dump blast(run.Path("blast.json"));
    EXPECT_NE(log.find("\nSmena\n"), std::string::npos) << "the blast's half-way line";
    EXPECT_FALSE(blast.Fields("Range/Flight", "RacetReaekt")["d"].get<bool>());
    EXPECT_FALSE(blast.Shown("Canvas/DeathScreen")) << "the hero lived to see it";
    EXPECT_FALSE(blast.Shown("Overlay/LaunchControls")) << "the spent launch button stays on screen at the desk";
    // The launch opened the shelter beside the desk, as far as its door goes.
    EXPECT_NEAR(blast.Object("Range/Shelter/Door")["eulerAngles"][1].get<float>(), 55, 1.0f);
    // Heard in order: the desk waking up, the rocket's launch and its second sound, and
    // the blast, once.
    const std::vector<std::string> heard = blast.Heard();
    const std::vector<std::string> order = {"console_beep.ogg", "rocket_launch.ogg", "rocket_roar.ogg", "blast.ogg"};
    std::size_t next = 0;
    for (const std::string& clip : heard)
        if (next < order.size() && clip == order[next]) ++next;
    EXPECT_EQ(next, order.size()) << "still waiting for " << (next < order.size() ? order[next] : "");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "blast.ogg"), 1);

    // The glowing thing beside the desk starts the final sequence, which loads level 1.
    const Dump back(run.Path("back.json"));
    EXPECT_EQ(back.Level(), 1);

    // The rating countdown was stored on the way out of level 1.
    Log quiet;
    quiet.echo = false;
    auto store = OpenFileStore(run.Path("settings.db"), quiet);
    EXPECT_GT(store->GetFloat(keys::kRatingTimer), 0);
}

constexpr const char* kSaveScript = R"(# a few steps into level 2, then a save into cell 3
0.5 stick left 0.25 0.8333
1.5 stick left 0 0
2.5 press "Canvas/Menu/MenuButton"
2.6 press "Canvas/Menu/Panel/Bar/Save"
2.7 press "Canvas/Menu/Panel/SaveSlots/Slot3"
2.8 press "Canvas/Menu/Panel/SaveAsk/Yes"
2.9 dump "DIR/saved.json"
)";

constexpr const char* kLoadScript = R"(# the main menu: a tap past the film, the save cells, cell 3 and yes
0.3 touch down 900 60
0.35 touch up 900 60
0.5 press "Canvas/Main/Load"
0.55 dump "DIR/browser.json"
0.6 press "Canvas/LoadGame/Browser/Slots/Slot3"
0.7 press "Canvas/LoadGame/Browser/LoadAsk/Yes"
1.0 dump "DIR/loaded.json"
)";

// Saving needs level 2, which the run above reaches the long way; here the save starts in
// level 2 at once, and the load goes through the main menu as a player's does.
TEST(Level2Run, ACellSavedInLevel2LoadsBackIntoLevel2AtTheSavedPose) {
    GameRun run;
    Request(run, keys::kNewGameRequest);
    ASSERT_EQ(run.Run(kSaveScript, 3, 2), 0) << run.Log();
    const Dump saved(run.Path("saved.json"));
    const auto& hero = saved.Object("Player");
    ASSERT_GT(hero["position"][2].get<float>(), 3.0f) << "the hero walked before saving";
    {
        Log log;
        log.echo = false;
        auto store = OpenFileStore(run.Path("settings.db"), log);
        EXPECT_EQ(store->GetInt("Save3"), 1);
        EXPECT_EQ(store->GetInt("SceneOpen3"), 2);
    }

    // The next start: the main menu's slot browser shows the cell, and loading it writes the
    // request and loads the level the cell names.
    run.Agreed();
    ASSERT_EQ(run.Run(kLoadScript, 1.2, 0), 0) << run.Log();
    const Dump browser(run.Path("browser.json"));
    EXPECT_EQ(browser.Level(), 0);
    EXPECT_EQ(browser.Fields("Canvas/LoadGame/Browser/Slots/Slot3/Label", "Text")["text"], "Cell 3 has a save");
    const Dump loaded(run.Path("loaded.json"));
    EXPECT_EQ(loaded.Level(), 2);
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(loaded.Object("Player")["position"][axis].get<float>(), hero["position"][axis].get<float>(), 0.02f);
    EXPECT_NEAR(loaded.Object("Player")["eulerAngles"][1].get<float>(), hero["eulerAngles"][1].get<float>(), 0.01f);
}

}  // namespace
}  // namespace lt

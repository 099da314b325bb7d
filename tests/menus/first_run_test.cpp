// The first playable run end to end, driven by the committed script first_run.script:
// main menu (the intro film skipped by a tap) -> new game -> level 1 (crowbar and flashlight in hand) -> walk, pick up the
// bottle, drain some battery, a hard landing -> save into cell 3 -> main menu -> load
// cell 3 -> the hero, his health and every item as saved -> death in the pit -> second
// chance -> save into cell 5. At the end the store on disk and the scene dump are read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "equipment/inventure.h"
#include "hero/docher_invent.h"
#include "hero/game_over.h"
#include "hero/player_move_controller.h"
#include "menus/new_menu.h"
#include "persistence/keys.h"
#include "platform/app/game_files.h"
#include "support/level_host.h"
#include "platform/app/script.h"
#include "platform/loop/log.h"
#include "platform/store/store.h"
#include "platform/ui/text.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

// Where an item was at some moment: held (a child of the hand) or loose at a place.
struct ItemState {
    std::string name;
    // Compared with DocherInvent::kHeldLayer once the item is in the hand, and with its own
    // earlier value after a load.
    int layer;
    bool inHand;
    Vec3 position;
};

class FirstRun : public ::testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's folder.
    // The removal clears what an earlier run with the same id may have left, since the test
    // expects a store without saves; a missing folder is no error for remove_all.
    FirstRun() : dir_(fs::temp_directory_path() / ("lintara-first-run-" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
    }
    // Runs even when an ASSERT ends the test early, so a failed run leaves no folder behind.
    ~FirstRun() override { fs::remove_all(dir_); }

    // Puts the settings into the store before Load(0), so the main menu opens with them already
    // there. dataDir is the test's own folder, which is why the saves can be read back from it
    // after the host is gone.
    std::unique_ptr<LevelHost> Start() {
        auto host = std::make_unique<LevelHost>(LevelHostDef{.dataDir = dir_.string()});
        // As the consent panel, the language switch and the settings panel leave them.
        host->GetEngine().GetStore().SetString(keys::kPrivacyPolicy, "Yes");
        // The label checks below compare English text, such as "Cell 3 has a save", and depend on
        // this value.
        host->GetEngine().GetStore().SetString(keys::kLanguage, "EN");
        host->GetEngine().GetStore().SetFloat(keys::kSensitivity, 55);
        host->Script("tests/menus/first_run.script");
        host->Load(0);
        return host;
    }
    // Runs the frames up to script time t.
    void RunTo(LevelHost& h, double t) {
        while (h.Elapsed() < t - 1e-9) ASSERT_TRUE(h.Frame(1.0f / 60));
    }

    // Looks the hero up again on each call, so the answer comes from the level loaded at that
    // moment. It needs a loaded level with an object tagged Player, as the result is dereferenced
    // at once.
    static GameObject& Hero(LevelHost& h) { return *h.GetScene().FindWithTag("Player"); }
    static DocherInvent& State(LevelHost& h) { return *Hero(h).GetComponent<DocherInvent>(); }
    // Copies names, layers and places out of itemSave, so a snapshot stays readable after its
    // level is gone. The order follows itemSave: the checks count on the bottle at index 2 and on
    // "skotch" at index 3.
    static std::vector<ItemState> Items(LevelHost& h) {
        DocherInvent& s = State(h);
        std::vector<ItemState> out;
        for (std::size_t i = 0; i < 4; ++i) {
            GameObject* o = s.itemSave[i];
            out.push_back({o->name, o->layer, o->transform.Parent() == s.Arm.Get(), o->transform.Position()});
        }
        return out;
    }
    static std::string Label(LevelHost& h, const std::string& path) { return h.GetScene().Find(path)->GetComponent<Text>()->text; }

    fs::path dir_;
};

TEST_F(FirstRun, NewGameSaveMainMenuLoadDeathSecondChanceAndSaveAgain) {
    Vec3 savedAt, respawnedAt;
    float savedYaw = 0, savedHealth = 0;
    std::vector<ItemState> savedItems;
    {
        // Owned by this block: the game is shut down before settings.db is opened again below, so
        // that check sees what reached the disk.
        auto host = Start();
        LevelHost& h = *host;

        SCOPED_TRACE("a new game from the main menu");
        RunTo(h, 0.9);
        // Fatal on failure, because the lookups that follow need the hero of level 1.
        ASSERT_EQ(h.GetEngine().app.LevelIndex(), 1);
        // A new game leaves the number 0 in the request; loading cell 3 further down turns it into
        // "Seve3".
        EXPECT_EQ(h.GetEngine().GetStore().GetString(keys::kSlotRequest), "Seve0");
        for (const ItemState& i : Items(h))
            EXPECT_EQ(i.inHand, i.name == "Lom" || i.name == "Fonar") << i.name;

        RunTo(h, 2.2);
        EXPECT_TRUE(Items(h)[2].inHand) << "the bottle was not picked up";
        EXPECT_EQ(Items(h)[2].layer, DocherInvent::kHeldLayer);

        RunTo(h, 12.0);
        Inventure& hand = *Hero(h).GetComponent<Inventure>();
        EXPECT_LT(hand.Betere, Inventure::kFullBattery) << "the flashlight did not drain the battery";
        EXPECT_LT(State(h).Heps, 100) << "no damage from the hard landing";
        // Taken at 12.0, while the cell is checked at 12.4. The comparison after the load allows a
        // distance of 0.002, so the script has to keep the hero and the loose items still between
        // the two moments.
        savedAt = Hero(h).transform.Position();
        savedYaw = Hero(h).transform.EulerAngles().y;
        savedHealth = State(h).Heps;
        savedItems = Items(h);

        SCOPED_TRACE("saved into cell 3");
        RunTo(h, 12.4);
        Store& store = h.GetEngine().GetStore();
        EXPECT_EQ(store.GetInt(keys::SlotUsed(3)), 1);
        EXPECT_EQ(store.GetInt(keys::SlotLevel(3)), 1);
        EXPECT_FLOAT_EQ(store.GetFloat(keys::SlotHealth(3)), savedHealth);
        EXPECT_EQ(Label(h, "Canvas/Menu/Panel/SaveSlots/Slot3/Label"), "Cell 3 has a save");

        SCOPED_TRACE("the main menu");
        RunTo(h, 12.9);
        ASSERT_EQ(h.GetEngine().app.LevelIndex(), 0);
        EXPECT_EQ(Label(h, "Canvas/LoadGame/Browser/Slots/Slot3/Label"), "Cell 3 has a save");
        // Still empty at this point, which gives the later save into cell 5 something to change.
        EXPECT_EQ(Label(h, "Canvas/LoadGame/Browser/Slots/Slot5/Label"), "Cell 5 is empty");

        SCOPED_TRACE("cell 3 loaded");
        RunTo(h, 13.4);
        ASSERT_EQ(h.GetEngine().app.LevelIndex(), 1);
        EXPECT_EQ(store.GetString(keys::kSlotRequest), "Seve3");
        EXPECT_NEAR(Distance(Hero(h).transform.Position(), savedAt), 0, 2e-3);
        EXPECT_NEAR(Hero(h).transform.EulerAngles().y, savedYaw, 1e-2);
        EXPECT_FLOAT_EQ(State(h).Heps, savedHealth);
        std::vector<ItemState> loaded = Items(h);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(loaded[i].inHand, savedItems[i].inHand) << loaded[i].name;
            EXPECT_EQ(loaded[i].layer, savedItems[i].layer) << loaded[i].name;
            // A held item's place depends on the hand, so parent and layer are enough for it; a
            // loose one has to lie where it was saved.
            if (!savedItems[i].inHand) {
                EXPECT_NEAR(Distance(loaded[i].position, savedItems[i].position), 0, 2e-3) << loaded[i].name;
            }
        }

        SCOPED_TRACE("death in the pit");
        RunTo(h, 16.0);
        // This reference is used again after the second chance, so it counts on the respawn
        // staying within the same loaded level.
        GameOver& death = *h.GetScene().Find("Death")->GetComponent<GameOver>();
        EXPECT_TRUE(death.Smert->ActiveSelf());
        EXPECT_TRUE(death.Smer);
        EXPECT_EQ(Hero(h).GetComponent<PlayerMoveController>()->sp, 0);

        SCOPED_TRACE("the second chance");
        RunTo(h, 17.4);
        EXPECT_FALSE(death.Smert->ActiveSelf());
        EXPECT_FLOAT_EQ(Hero(h).GetComponent<PlayerMoveController>()->sp, 2.7f);
        EXPECT_FLOAT_EQ(Hero(h).GetComponent<Inventure>()->Heals, Inventure::kFullHealth);
        respawnedAt = Hero(h).transform.Position();
        // The wider tolerance leaves the hero room to settle after he is put at the marker.
        EXPECT_NEAR(Distance(respawnedAt, h.GetScene().Find("DeathPit/Respawn")->transform.Position()), 0, 0.2f);

        SCOPED_TRACE("saved again, into cell 5");
        RunTo(h, 17.9);
        EXPECT_EQ(store.GetInt(keys::SlotUsed(5)), 1);
        EXPECT_EQ(Label(h, "Canvas/Menu/Panel/SaveSlots/Slot5/Label"), "Cell 5 has a save");
        // Written while the level still runs and after the second save, so the dump is expected to
        // show the hero at the respawn place with three items in his hand.
        h.GetHost().Dump((dir_ / "end.json").string());
    }

    SCOPED_TRACE("the store on disk");
    Log log;
    log.echo = false;
    auto disk = OpenFileStore((dir_ / "settings.db").string(), log);
    // An empty log means that opening the file reported nothing.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(disk->GetString(keys::kSlotRequest), "Seve3");  // the request stays
    for (int n : {3, 5}) {
        EXPECT_EQ(disk->GetInt(keys::SlotUsed(n)), 1) << n;
        EXPECT_EQ(disk->GetInt(keys::SlotLevel(n)), 1) << n;
        // Cell 5 repeats the health of cell 3, although the second chance filled Heals: the stored
        // value follows Heps, as the check of cell 3 above shows.
        EXPECT_FLOAT_EQ(disk->GetFloat(keys::SlotHealth(n)), savedHealth) << n;
    }
    // HasKey rather than GetInt, so that a cell that was never written is told apart from one
    // holding 0.
    for (int n : {1, 2, 4, 6, 7, 8}) EXPECT_FALSE(disk->HasKey(keys::SlotUsed(n))) << n;
    EXPECT_NEAR(disk->GetFloat(keys::SlotPlayer(3, "Z")), savedAt.z, 1e-3);
    EXPECT_NEAR(disk->GetFloat(keys::SlotPlayer(5, "Z")), respawnedAt.z, 1e-3);
    // The stored flag is 0 for an item in the hand and 1 for a loose one, so "Vodka", picked up
    // early in the run, counts as held here.
    for (const char* held : {"Lom", "Fonar", "Vodka"}) EXPECT_EQ(disk->GetInt(keys::SlotItem(3, held)), 0) << held;
    EXPECT_EQ(disk->GetInt(keys::SlotItem(3, "skotch")), 1);
    EXPECT_NEAR(disk->GetFloat(keys::SlotItem(3, "skotch", "X")), savedItems[3].position.x, 1e-3);
    EXPECT_EQ(disk->GetInt(keys::kQuality), NewMenu::kFirstStartQuality);  // stored by the main menu's first start

    SCOPED_TRACE("the dump");
    std::ifstream in(dir_ / "end.json");
    nlohmann::json dump = nlohmann::json::parse(in);
    EXPECT_EQ(dump["level"], 1);
    std::map<std::string, nlohmann::json> objects;
    // Keyed by path for direct lookup; if two objects share a path, the later one replaces the
    // earlier. The count checks below come first because operator[] would add a missing path as a
    // null value.
    for (auto& o : dump["objects"]) objects[o["path"].get<std::string>()] = o;
    ASSERT_TRUE(objects.count("Player"));
    EXPECT_NEAR(objects["Player"]["position"][2].get<float>(), respawnedAt.z, 1e-3);
    for (const char* held : {"Lom", "Fonar", "Vodka"}) {
        std::string path = "Player/Camera/Arm/" + std::string(held);
        ASSERT_TRUE(objects.count(path)) << path;
        EXPECT_EQ(objects[path]["layer"], DocherInvent::kHeldLayer) << path;
    }
    // The yes button of the save question: the save, the new label, the question hidden.
    std::vector<std::string> calls;
    // The calls keep the order of the dump and are compared as a whole, so a missing, extra or
    // reordered one fails. A button absent from the dump leaves the list empty and fails as well.
    for (auto& b : dump["buttons"])
        if (b["path"] == "Canvas/Menu/Panel/SaveAsk/Yes")
            for (auto& c : b["calls"]) calls.push_back(c["component"].get<std::string>() + "." + c["operation"].get<std::string>());
    EXPECT_EQ(calls, (std::vector<std::string>{"DocherInvent.Savet", "MenuGame.ReName", "MenuGame.SavDa"}));
}

}  // namespace
}  // namespace lt::test

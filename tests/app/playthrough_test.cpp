// The whole game in one run, by the game itself on a fresh data folder: the consent and
// the intro film, a new game, level 1's floor, elevator, stairwell and maze with a save on
// the way, level 2's bag and big rocket with a save, the final sequence back into level 1,
// then both cells loaded from the main menu. Objects are found by what they are (their
// component, their name, the hero's tag), so a level edit breaks this only where it
// changes what the player meets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <tuple>

#include "game_run.h"
#include "persistence/keys.h"
#include "platform/loop/log.h"
#include "platform/store/store.h"

namespace lt::test {
namespace {

constexpr double kSeconds = 196.3;  // the script's last line is at 195.2 s

std::string Text(const std::string& path) {
    std::stringstream s;
    s << std::ifstream(path).rdbuf();
    return s.str();
}

std::uint64_t Fnv1a(const std::string& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

// One dump, read by what its objects are.
class Scene {
public:
    Scene(const GameRun& run, const std::string& name) : name_(name) {
        std::ifstream in(run.Path(name + ".json"));
        if (!in) throw std::runtime_error("the playthrough left no dump " + name);
        json_ = nlohmann::json::parse(in);
    }
    int Level() const { return json_["level"].get<int>(); }
    // The fields of the one component of that type in the level.
    nlohmann::json Only(const std::string& type) const {
        std::vector<nlohmann::json> found;
        for (const auto& o : json_["objects"])
            for (const auto& c : o["components"])
                if (c["type"] == type) found.push_back(c["fields"]);
        if (found.size() != 1) throw std::runtime_error(name_ + ": " + std::to_string(found.size()) + " " + type + " components, one expected");
        return found[0];
    }
    const nlohmann::json& Hero() const { return Tagged("Player"); }
    const nlohmann::json& Tagged(const std::string& tag) const {
        for (const auto& o : json_["objects"])
            if (o["tag"] == tag) return o;
        throw std::runtime_error(name_ + ": nothing tagged " + tag);
    }
    // The objects of that name, wherever they hang.
    std::vector<nlohmann::json> Named(const std::string& name) const {
        std::vector<nlohmann::json> out;
        for (const auto& o : json_["objects"])
            if (o["name"] == name) out.push_back(o);
        return out;
    }
    std::vector<std::string> LogLines() const {
        std::vector<std::string> out;
        for (const auto& l : json_["log"]) out.push_back(l["line"]);
        return out;
    }
    const nlohmann::json& Diagnostics() const { return json_["diagnostics"]; }

private:
    std::string name_;
    nlohmann::json json_;
};

float Distance(const nlohmann::json& a, const nlohmann::json& b) {
    float sum = 0;
    for (int i = 0; i < 3; ++i) sum += (a[i].get<float>() - b[i].get<float>()) * (a[i].get<float>() - b[i].get<float>());
    return std::sqrt(sum);
}

bool Has(const std::vector<std::string>& lines, const std::string& start) {
    for (const std::string& l : lines)
        if (l.rfind(start, 0) == 0) return true;
    return false;
}

// The run is played once for every test of the suite (and once more for the comparison).
class Playthrough : public ::testing::Test {
protected:
    static GameRun* run_;
    static int status_;
    static void SetUpTestSuite() {
        run_ = new GameRun;
        status_ = run_->Run(Text(GameRoot() + "/tests/app/playthrough.script"), kSeconds, 0, "--seed 7");
    }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
    }
    void SetUp() override { ASSERT_EQ(status_, 0) << run_->Log(); }
    static Scene At(const std::string& name) { return Scene(*run_, name); }
};
GameRun* Playthrough::run_ = nullptr;
int Playthrough::status_ = -1;

// Every dump the script writes, in order, and the level it is taken in.
constexpr std::pair<const char*, int> kStops[] = {
    {"level1", 1}, {"saved1", 1}, {"lift", 1}, {"stairwell", 1}, {"maze", 1},
    {"level2", 2}, {"bag", 2},    {"desk", 2}, {"saved2", 2},    {"blast", 2},
    {"final", 1},  {"menu1", 0},  {"cell1", 1}, {"menu2", 0},    {"cell2", 2},
};

TEST_F(Playthrough, EachLevelChangeLandsWhereThePlayerWent) {
    for (const auto& [name, level] : kStops) EXPECT_EQ(At(name).Level(), level) << name;
}

TEST_F(Playthrough, LevelOneFromTheNewGameThroughTheMaze) {
    // A new game: the crowbar and the flashlight are in the hand.
    const Scene start = At("level1");
    for (const char* item : {"Lom", "Fonar"}) {
        const auto found = start.Named(item);
        ASSERT_EQ(found.size(), 1u) << item;
        EXPECT_EQ(found[0]["layer"], 11) << item << " is held";
    }
    // The elevator reached the bottom, the stairwell stopped looping once its waypoints
    // were passed, and the maze's three checkpoints were touched.
    EXPECT_TRUE(At("lift").Only("LiftScr")["punkt3"].get<bool>());
    EXPECT_FALSE(At("stairwell").Only("Locacia")["podt"].get<bool>());
    const auto exit = At("maze").Only("LabEnd");
    EXPECT_TRUE(exit["a"].get<bool>() && exit["b"].get<bool>() && exit["c"].get<bool>());
}

TEST_F(Playthrough, LevelTwoTheBagTheRocketAndTheFinalSequence) {
    EXPECT_EQ(At("bag").Only("Invent")["namItm"], 3) << "the bag took the crowbar, the flashlight and the bottle";
    EXPECT_FALSE(At("blast").Only("RacetReaekt")["d"].get<bool>()) << "the big rocket's flight ended";
    // The final sequence loads level 1; the request of the new game still stands, so it
    // starts as a new game does, where the first one started.
    EXPECT_LT(Distance(At("final").Hero()["position"], At("level1").Hero()["position"]), 0.05f);
}

TEST_F(Playthrough, EachCellLoadsWhereItWasSaved) {
    EXPECT_LT(Distance(At("cell1").Hero()["position"], At("saved1").Hero()["position"]), 0.05f);
    EXPECT_LT(Distance(At("cell2").Hero()["position"], At("saved2").Hero()["position"]), 0.05f);
    // And not by chance: the two places lie far from where their levels start.
    EXPECT_GT(Distance(At("saved1").Hero()["position"], At("level1").Hero()["position"]), 5);
    EXPECT_GT(Distance(At("saved2").Hero()["position"], At("level2").Hero()["position"]), 5);
}

TEST_F(Playthrough, TheStoreHoldsTheConsentAndBothCells) {
    Log quiet;
    quiet.echo = false;
    auto store = OpenFileStore(run_->Path("settings.db"), quiet);
    EXPECT_EQ(store->GetString(keys::kPrivacyPolicy), "Yes");
    EXPECT_EQ(store->GetString(keys::kLanguage), "EN");
    EXPECT_EQ(store->GetString(keys::kSlotRequest), keys::SlotRequest(2)) << "the last cell loaded";
    for (const auto& [cell, level, dump] : {std::tuple{1, 1, "saved1"}, std::tuple{2, 2, "saved2"}}) {
        SCOPED_TRACE(dump);
        EXPECT_EQ(store->GetInt(keys::SlotUsed(cell)), 1);
        EXPECT_EQ(store->GetInt(keys::SlotLevel(cell)), level);
        EXPECT_NEAR(store->GetFloat(keys::SlotPlayer(cell, "Z")), At(dump).Hero()["position"][2].get<float>(), 0.01f);
    }
    for (int cell = 3; cell <= 8; ++cell) EXPECT_FALSE(store->HasKey(keys::SlotUsed(cell))) << cell;
}

TEST_F(Playthrough, TheLogTellsEachStageInOrder) {
    // The film's lines, the hard landing in level 1's basement, and the blast in level 2,
    // each written in its own stretch of the run.
    const auto atLevel1 = At("level1").LogLines(), atLevel2 = At("level2").LogLines();
    const auto beforeBlast = At("saved2").LogLines(), afterBlast = At("blast").LogLines();
    EXPECT_TRUE(Has(atLevel1, "Start1") && Has(atLevel1, "End6")) << "the whole film before level 1";
    EXPECT_FALSE(Has(atLevel1, "Bbb -"));
    EXPECT_TRUE(Has(atLevel2, "Bbb -")) << "the landing in the basement";
    EXPECT_FALSE(Has(beforeBlast, "Smena"));
    EXPECT_TRUE(Has(afterBlast, "Smena")) << "the blast's half-way line";
    // Each dump's log begins with the one before it: nothing is lost on the way.
    const auto end = At("cell2").LogLines();
    EXPECT_TRUE(std::equal(afterBlast.begin(), afterBlast.end(), end.begin()));
}

TEST_F(Playthrough, NothingIsMissing) {
    // The engine reports missing links, bad wiring and unreadable files; a whole game
    // reports none.
    for (const auto& [name, level] : kStops) EXPECT_TRUE(At(name).Diagnostics().empty()) << name << ": " << At(name).Diagnostics().dump(1);
    EXPECT_EQ(run_->Log().find("problem"), std::string::npos) << run_->Log();
}

TEST_F(Playthrough, TheSameSeedPlaysTheSameGameInAnotherProcess) {
    GameRun again;
    ASSERT_EQ(again.Run(Text(GameRoot() + "/tests/app/playthrough.script"), kSeconds, 0, "--seed 7"), 0) << again.Log();
    const std::string first = Text(run_->Path("end.json")), second = Text(again.Path("end.json"));
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(Fnv1a(first), Fnv1a(second)) << "two runs with seed 7 left different games";
}

}  // namespace
}  // namespace lt::test

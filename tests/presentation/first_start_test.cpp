// The main menu's first start, played by the game itself headless on a fresh data folder:
// the consent panel, then agreeing (the whole intro film and the new main menu fading in)
// or refusing (the game quits and forgets the consent).
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "support/game_run.h"
#include "persistence/keys.h"
#include "platform/loop/log.h"
#include "platform/store/store.h"

namespace lt::test {
namespace {

// Ends in a slash so that a button's name can be appended directly.
const char* kPolicy = "ConsentCanvas/Policy/Card/";

// The film's stage lines in the order the game printed them.
std::vector<std::string> FilmLines(const std::string& log) {
    std::vector<std::string> out;
    std::istringstream in(log);
    // Matched against the whole line, so a longer message that merely contains "Start1" is left
    // out.
    static const std::regex stage("(Start|End)[1-6]");
    for (std::string line; std::getline(in, line);)
        if (std::regex_match(line, stage)) out.push_back(line);
    return out;
}

// Opens the run's own settings file, to seed it before the game runs or to read it afterwards. A
// message from the opening fails the test.
std::unique_ptr<Store> StoreOf(const GameRun& run) {
    Log log;
    log.echo = false;
    auto store = OpenFileStore(run.Path("settings.db"), log);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    return store;
}

TEST(ConsentFirstStart, TheConsentPanelShowsAndWaits) {
    GameRun run;
    ASSERT_EQ(run.Run("", 3, 0), 0) << run.Log();
    Dump dump(run.Path("end.json"));
    EXPECT_TRUE(dump.Object("ConsentCanvas/Policy")["activeInHierarchy"].get<bool>());
    EXPECT_FALSE(dump.Object("Canvas")["activeSelf"].get<bool>()) << "the menu's canvas would draw over the film";
    EXPECT_TRUE(FilmLines(run.Log()).empty()) << "the film started before the player agreed";
}

TEST(ConsentFirstStart, AgreeingPlaysTheWholeFilmAndTheNewMainMenuFadesIn) {
    GameRun run;
    ASSERT_EQ(run.Run(std::string("0.5 press \"") + kPolicy + "Agree\"\n", 32, 0), 0) << run.Log();

    // The order is compared as it stands because stages overlap: 3 starts before 2 ends, 4 before
    // 3 ends, and 6 before 5 ends.
    EXPECT_EQ(FilmLines(run.Log()), (std::vector<std::string>{"Start1", "End1", "Start2", "Start3", "End2", "Start4", "End3",
                                                               "End4", "Start5", "Start6", "End5", "End6"}));
    Dump dump(run.Path("end.json"));
    EXPECT_FALSE(dump.Object("ConsentCanvas/Policy")["activeSelf"].get<bool>());
    EXPECT_FALSE(dump.Object("Film")["activeSelf"].get<bool>());
    EXPECT_FALSE(dump.Object("IntroCanvas")["activeSelf"].get<bool>());
    // Active in the hierarchy means its canvas, switched off at the start, is on again.
    EXPECT_TRUE(dump.Object("Canvas/Main/NewGame")["activeInHierarchy"].get<bool>());
    EXPECT_FALSE(dump.Object("Canvas/FadeIn")["activeSelf"].get<bool>()) << "the fade-in did not end";

    auto store = StoreOf(run);
    EXPECT_EQ(store->GetString(keys::kPrivacyPolicy), "Yes");
    // The script chooses no language, so on a fresh folder EN is what gets stored.
    EXPECT_EQ(store->GetString(keys::kLanguage), "EN");
}

TEST(ConsentFirstStart, RefusingQuitsAndForgetsTheConsent) {
    GameRun run;
    {
        // A consent left from an older build that is not an agreement.
        auto store = StoreOf(run);
        // The inner braces close the store before the game opens the same file.
        store->SetString(keys::kPrivacyPolicy, "No");
    }
    ASSERT_EQ(run.Run(std::string("0.5 press \"") + kPolicy + "Refuse\"\n", 30, 0), 0) << run.Log();
    EXPECT_TRUE(FilmLines(run.Log()).empty());
    // The seeded "No" has to be gone, not replaced: a key left with any value would fail here.
    EXPECT_FALSE(StoreOf(run)->HasKey(keys::kPrivacyPolicy));
}

TEST(LaterStart, TheFilmPlaysAtOnceInTheStoredLanguage) {
    GameRun run;
    {
        auto store = StoreOf(run);
        store->SetString(keys::kPrivacyPolicy, "Yes");
        store->SetString(keys::kLanguage, "RU");
    }
    ASSERT_EQ(run.Run("", 5, 0), 0) << run.Log();
    Dump dump(run.Path("end.json"));
    EXPECT_FALSE(dump.Object("ConsentCanvas/Policy")["activeInHierarchy"].get<bool>());
    EXPECT_EQ(dump.Object("IntroCanvas/Lines/Line1")["components"][1]["fields"]["text"], "Российская Федерация. ");
    const std::string line2 = dump.Object("IntroCanvas/Lines/Line2")["components"][1]["fields"]["text"];
    EXPECT_FALSE(line2.empty()) << "line 2 has begun";
    // A reverse search limited to position 0 finds only a prefix, so a half-typed line passes. An
    // empty one would too, hence the check before.
    EXPECT_EQ(std::string("Столица Сибири. ").rfind(line2, 0), 0u) << line2;
    EXPECT_EQ(FilmLines(run.Log()), (std::vector<std::string>{"Start1", "End1", "Start2"}));
}

TEST(LaterStart, ATapSkipsTheFilmOnlyOnceThePlayerAgreedAtAnEarlierStart) {
    struct Case {
        const char* name;
        bool agreedBefore;
        bool skipped;
    };
    for (const Case& c : {Case{"a later start", true, true}, Case{"the first start", false, false}}) {
        SCOPED_TRACE(c.name);
        GameRun run;
        // Agreed() marks the consent before the run; in the other case the script agrees at 0.5,
        // well before the tap at 3, so only the time of the consent differs.
        if (c.agreedBefore) run.Agreed();
        std::string script = c.agreedBefore ? "" : std::string("0.5 press \"") + kPolicy + "Agree\"\n";
        script += "3 touch down 900 300\n3.05 touch up 900 300\n";
        ASSERT_EQ(run.Run(script, 6, 0), 0) << run.Log();
        Dump dump(run.Path("end.json"));
        EXPECT_EQ(!dump.Object("Film")["activeSelf"].get<bool>(), c.skipped);
        EXPECT_EQ(dump.Object("Canvas")["activeSelf"].get<bool>(), c.skipped) << "the new main menu";
        if (c.skipped) {
            EXPECT_FALSE(dump.Object("Canvas/FadeIn")["activeSelf"].get<bool>()) << "the fade-in ended";
        }
    }
}

}  // namespace
}  // namespace lt::test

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

const char* kPolicy = "IntroCanvas/Policy/Card/";

// The film's stage lines in the order the game printed them.
std::vector<std::string> FilmLines(const std::string& log) {
    std::vector<std::string> out;
    std::istringstream in(log);
    static const std::regex stage("(Start|End)[1-6]");
    for (std::string line; std::getline(in, line);)
        if (std::regex_match(line, stage)) out.push_back(line);
    return out;
}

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
    EXPECT_TRUE(dump.Object("IntroCanvas/Policy")["activeInHierarchy"].get<bool>());
    EXPECT_FALSE(dump.Object("Canvas")["activeSelf"].get<bool>()) << "the menu's canvas would draw over the film";
    EXPECT_TRUE(FilmLines(run.Log()).empty()) << "the film started before the player agreed";
}

TEST(ConsentFirstStart, AgreeingPlaysTheWholeFilmAndTheNewMainMenuFadesIn) {
    GameRun run;
    ASSERT_EQ(run.Run(std::string("0.5 press \"") + kPolicy + "Agree\"\n", 32, 0), 0) << run.Log();

    EXPECT_EQ(FilmLines(run.Log()), (std::vector<std::string>{"Start1", "End1", "Start2", "Start3", "End2", "Start4", "End3",
                                                               "End4", "Start5", "Start6", "End5", "End6"}));
    Dump dump(run.Path("end.json"));
    EXPECT_FALSE(dump.Object("IntroCanvas/Policy")["activeSelf"].get<bool>());
    EXPECT_FALSE(dump.Object("Film")["activeSelf"].get<bool>());
    EXPECT_FALSE(dump.Object("IntroCanvas")["activeSelf"].get<bool>());
    EXPECT_TRUE(dump.Object("Canvas/Main/Play")["activeInHierarchy"].get<bool>());
    EXPECT_FALSE(dump.Object("Canvas/FadeIn")["activeSelf"].get<bool>()) << "the fade-in did not end";

    auto store = StoreOf(run);
    EXPECT_EQ(store->GetString(keys::kPrivacyPolicy), "Yes");
    EXPECT_EQ(store->GetString(keys::kLanguage), "EN");
}

TEST(ConsentFirstStart, RefusingQuitsAndForgetsTheConsent) {
    GameRun run;
    {
        // A consent left from an older build that is not an agreement.
        auto store = StoreOf(run);
        store->SetString(keys::kPrivacyPolicy, "No");
    }
    ASSERT_EQ(run.Run(std::string("0.5 press \"") + kPolicy + "Refuse\"\n", 30, 0), 0) << run.Log();
    EXPECT_TRUE(FilmLines(run.Log()).empty());
    EXPECT_FALSE(StoreOf(run)->HasKey(keys::kPrivacyPolicy));
}

}  // namespace
}  // namespace lt::test

// The look-around exercise as a player meets it (level 3, reached from the main menu's
// info panel): the two screens, then the right stick turns the view onto each target in
// turn until all four are lit; left alone, the countdown runs out and the exercise starts
// over; its back button returns to the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "menus/info_game.h"
#include "menus/main_menu.h"
#include "persistence/keys.h"
#include "platform/app/script.h"
#include "platform/audio/audio.h"
#include "platform/scene/scene.h"
#include "platform/services/app.h"
#include "platform/store/store.h"
#include "platform/ui/text.h"

namespace lt::test {
namespace {

constexpr int kExerciseLevel = 3;

class LookAround : public ::testing::Test {
protected:
    // Stores the language before Load, so that the level can take its labels from it as it opens.
    void Start(const std::string& script, const std::string& language = "RU") {
        host = std::make_unique<LevelHost>();
        host->GetStore().SetString(keys::kLanguage, language);
        host->GetHost().SetScript(ParseScript(script, "look-around"));
        host->Load(kExerciseLevel);
    }
    void RunTo(double t) { host->RunTo(t); }
    // Steers the right stick as a player's thumb does, towards the target until it is lit
    // or `seconds` have passed: each frame one `stick` line, the way a script gives it.
    void AimAt(int target, double seconds) {
        // Targets count from 0 here and from 1 in the scene, so 0 becomes "1R" and 3 becomes "4R".
        const Vec3 at = GetScene().Find(std::string("Targets/") + char('1' + target) + "R")->transform.Position();
        const double until = host->Elapsed() + seconds;
        // Ends on either condition without telling which, so the caller has to check tart itself.
        while (!Game().tart[target] && host->Elapsed() < until) {
            const Transform& eye = GetScene().Find("Player/Camera")->transform;
            const Vec3 want = at - eye.Position(), have = eye.Forward();
            // Heading in degrees, 0 along +z and 90 along +x.
            auto yaw = [](Vec3 v) { return std::atan2(v.x, v.z) * 180 / 3.14159265f; };
            // Angle above the horizon, from the height and the horizontal length.
            auto rise = [](Vec3 v) { return std::atan2(v.y, std::hypot(v.x, v.z)) * 180 / 3.14159265f; };
            // The remainder picks the shorter way round: a wanted 170 against a present -170 gives
            // 340, which becomes -20.
            const float turn = std::remainder(yaw(want) - yaw(have), 360.0f);
            const float lift = rise(want) - rise(have);
            // The tilt follows the angle that is left: 15 degrees give 0.5, and from 24 degrees on
            // it stays at 0.8. Easing off near the target keeps the view from swinging past it.
            const float x = std::clamp(turn / 30, -0.8f, 0.8f), y = std::clamp(lift / 30, -0.8f, 0.8f);
            // Sets a new script each frame, so the presses given to Start have to be done before
            // the first call; the tests run past them first.
            host->GetHost().SetScript(ParseScript(std::to_string(host->Elapsed()) + " stick right " + std::to_string(x) + " " +
                                            std::to_string(y),
                                        "thumb"));
            // A failure here leaves this helper alone; the test that called it goes on to its own
            // checks.
            ASSERT_TRUE(host->Frame(1.0f / 60));
        }
        // Lets go of the stick, which would otherwise keep its last tilt and go on turning the
        // view.
        host->GetHost().SetScript(ParseScript(std::to_string(host->Elapsed()) + " stick right 0 0", "thumb"));
    }
    Scene& GetScene() { return host->GetScene(); }
    // Counts how often the clip stands in the list of played sounds, so an unwanted repeat shows
    // up.
    long Played(const std::string& clip) {
        const auto& all = host->Sound().PlayedClips();
        return std::count(all.begin(), all.end(), clip);
    }
    InfoGame& Game() { return *GetScene().Find("Exercise")->GetComponent<InfoGame>(); }
    std::string Label(const std::string& path) { return GetScene().Find(path)->GetComponent<Text>()->text; }

    std::unique_ptr<LevelHost> host;
};

TEST_F(LookAround, TheRightStickLightsAllFourTargetsBeforeTheTimeRunsOut) {
    Start(R"(
1.0 press "Canvas/Welcome/Next"
1.2 press "Canvas/HowTo/Start"
)");
    RunTo(0.5);
    EXPECT_TRUE(GetScene().Find("Canvas/Welcome")->ActiveInHierarchy());
    EXPECT_FALSE(GetScene().Find("Canvas/Play")->ActiveInHierarchy());
    for (int n = 0; n < 4; ++n) EXPECT_FALSE(Game().tart[n]) << "the start heading faces no target";

    RunTo(1.3);
    EXPECT_EQ(Game().NomderWon, 2);
    EXPECT_TRUE(GetScene().Find("Canvas/Play")->ActiveInHierarchy());
    EXPECT_TRUE(GetScene().Find("Canvas/Timer")->ActiveInHierarchy());
    EXPECT_FALSE(GetScene().Find("Canvas/Welcome")->ActiveInHierarchy());
    EXPECT_FALSE(GetScene().Find("Canvas/HowTo")->ActiveInHierarchy());

    // 1R ahead on the left, 2R ahead on the right, 3R behind and high, 4R behind and low.
    for (int n = 0; n < 4; ++n) {
        const double began = host->Elapsed();
        // 8 seconds is less than the 10 of the countdown, which is full again after each lit
        // target, so a target missed in time fails here before the exercise can restart.
        AimAt(n, 8);
        EXPECT_TRUE(Game().tart[n]) << "target " << n + 1 << " not lit in 8 seconds";
        EXPECT_GT(host->Elapsed() - began, 0.9) << "a target takes about a second of looking";
        // The countdown may already have lost one frame, 1 / 60 or about 0.017, which fits within
        // 0.02.
        EXPECT_NEAR(Game().VremaDeistv[0], 10, 0.02) << "a lit target refills the time (less this frame's tick)";
    }
    RunTo(host->Elapsed() + 1);
    EXPECT_LT(Game().VremaDeistv[0], 10) << "the time bar runs while the play screen shows";
    EXPECT_EQ(Played("sounds/pickup.ogg"), 4) << "each lit target is heard once";
    // This sound goes with the run-out, so zero shows that no restart happened on the way.
    EXPECT_EQ(Played("sounds/scare_sting.ogg"), 0);
}

TEST_F(LookAround, LeftAloneTheCountdownRunsOutAndTheExerciseStartsOver) {
    Start(R"(
0.5 press "Canvas/Welcome/Next"
0.7 press "Canvas/HowTo/Start"
)");
    RunTo(0.8);
    // Lighting one target gives the restart something to undo. It also refills the countdown, so
    // `lit` is the moment it stands at 10.
    AimAt(0, 8);
    ASSERT_TRUE(Game().tart[0]);
    const double lit = host->Elapsed();
    host->GetHost().SetScript(ParseScript(std::to_string(lit) + " stick right 0.5 0\n" + std::to_string(lit + 1) + " stick right 0 0", "thumb"));
    // Counting from 10 at `lit`, about 0.5 is left here. By lit + 11 the time has run out and been
    // refilled about a second ago, hence the value above 8.
    RunTo(lit + 9.5);
    EXPECT_LT(Game().VremaDeistv[0], 1);
    EXPECT_TRUE(Game().tart[0]);
    EXPECT_EQ(Played("sounds/scare_sting.ogg"), 0);
    RunTo(lit + 11);
    EXPECT_FALSE(Game().tart[0]) << "the run-out countdown restarted the exercise";
    EXPECT_EQ(Played("sounds/scare_sting.ogg"), 1) << "the run-out is heard";
    EXPECT_GT(Game().VremaDeistv[0], 8);
    EXPECT_NEAR(GetScene().Find("Player")->transform.EulerAngles().y, 180, 1);
    EXPECT_EQ(Game().NomderWon, 2) << "the play screen stays";
}

TEST(LookAroundEntry, TheMainMenusInfoPanelLeadsToTheExercise) {
    LevelHost host;
    OpenMainMenu(host, "EN");
    host.Press("Canvas/Main/Info");
    host.Frames();
    ASSERT_TRUE(host.Shown("Canvas/Info/Links/LookTraining"));
    EXPECT_EQ(host.Get<Text>("Canvas/Info/Links/LookTraining/Label").text, "▶ Exercise: look around");
    host.Press("Canvas/Info/Links/LookTraining");
    // Gives the requested change of level time to take effect before the index is read.
    host.Frames(2);
    EXPECT_EQ(host.GetApp().LevelIndex(), kExerciseLevel);
    EXPECT_NE(host.GetScene().Find("Exercise"), nullptr);
}

struct LanguageCase {
    const char* name;
    // Stored under keys::kLanguage before the level loads.
    const char* code;
    const char* title;
    const char* back;
};
std::string Named(const ::testing::TestParamInfo<LanguageCase>& info) { return info.param.name; }

class LookAroundLanguage : public LookAround, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LookAroundLanguage, ShowsTheStoredLanguageAndLeadsBackToTheMainMenu) {
    // The press comes at 0.5, so the labels are read at 0.2, while the exercise is still open, and
    // the level index at 0.6.
    Start(R"(
0.5 press "Canvas/Back"
)", GetParam().code);
    RunTo(0.2);
    EXPECT_EQ(Label("Canvas/Welcome/Title"), GetParam().title);
    EXPECT_EQ(Label("Canvas/Back/Label"), GetParam().back);
    RunTo(0.6);
    EXPECT_EQ(host->GetApp().LevelIndex(), 0);
}

const LanguageCase kLanguages[] = {
    {"Russian", "RU", "ОСМОТРИСЬ", "◀ Меню"},
    {"English", "EN", "LOOK AROUND", "◀ Menu"},
};
INSTANTIATE_TEST_SUITE_P(Level3, LookAroundLanguage, ::testing::ValuesIn(kLanguages), Named);

}  // namespace
}  // namespace lt::test

namespace lt::test {
namespace {

TEST(MainMenuSpider, ClimbsItsThreadUpAndDownBehindTheMenu) {
    LevelHost host;
    host.GetStore().SetString(keys::kPrivacyPolicy, "Yes");
    host.GetStore().SetString(keys::kLanguage, "RU");
    OpenMainMenu(host);
    const Transform& spider = host.Find("Spider/Body").transform;
    // Both start beyond the ends of the climb, so the first frame replaces them.
    float low = 9, high = -9;
    // Eight seconds at 60 frames each. The window has to take in both ends of the climb, or one of
    // the checks below misses its extreme.
    for (int i = 0; i < 8 * 60; ++i) {
        host.Frames();
        low = std::min(low, spider.LocalPosition().y);
        high = std::max(high, spider.LocalPosition().y);
    }
    EXPECT_NEAR(low, 0, 0.05f);
    EXPECT_NEAR(high, 0.45f, 0.05f);
}

}  // namespace
}  // namespace lt::test

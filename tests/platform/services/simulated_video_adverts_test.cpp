// The simulated video-advert service: placements load after Initialize, the script (or
// the player, in a window) decides how a video ends, and the report always comes later,
// from the service's own step of the loop.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine_fixture.h"
#include "platform/scene/link.h"
#include "platform/services/services.h"
#include "platform/services/simulated_video_adverts.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace lt {
namespace {

using Outcome = SimulatedVideoAdverts::Outcome;
// One frame at sixty a second. The rig steps the engine by this amount, so the waits in these
// tests sit about a tenth of a second or more away from the moment they probe and don't hang on
// float rounding.
constexpr float kDt = 1.0f / 60;

// The waits in the tests are picked against these figures: a load takes 1 second and a video 2.
// Changing either means revisiting the 0.9, 1.1 and 2.1 second runs below. The names listed as
// unskippable must also be among the placements.
SimulatedVideoDef Def(bool headless, AdvertWordingSource wording = {}) {
    SimulatedVideoDef d;
    d.wording = std::move(wording);
    d.placements = {"video", "videoNoScip", "rewardedVideo"};
    d.unskippable = {"videoNoScip"};
    d.loadSeconds = 1;
    d.playSeconds = 2;
    d.headless = headless;
    return d;
}

// An engine with an empty level and the service as its module.
struct Rig {
    // Members are built in the order they are declared, so ui and video exist before the engine
    // does. The engine's services hold plain pointers to them, which ties a Rig to its place in
    // memory: build it where it is used and don't move it.
    explicit Rig(bool headless = true, AdvertWordingSource wording = {})
        : video(Def(headless, std::move(wording))), engine(test::MakeEngine()) {
        engine->services.ui = &ui;
        engine->services.video = &video;
        engine->AddModule(ui);
        engine->AddModule(video);
        engine->SetScene(engine->NewScene());
    }
    void Run(float seconds) { engine->Run(seconds, kDt); }
    // Initialised and loaded.
    void Ready() {
        // The load takes 1 second, so 1.1 leaves a margin of several frames.
        video.Initialize("1234567", false);
        Run(1.1f);
    }
    // Shows the rewarded video and records what is reported.
    void ShowRewarded() {
        // A failed ASSERT returns from this helper only, not from the test that called it. The
        // caller then carries on with no video showing, which its own checks on results have to
        // catch.
        auto content = video.GetPlacementContent("rewardedVideo");
        ASSERT_TRUE(content);
        video.Show(*content, [this](ShowResult r) { results.push_back(r); });
    }
    // The modules outlive the engine, which calls them while it unloads its level.
    UiSystem ui;
    SimulatedVideoAdverts video;
    std::unique_ptr<Engine> engine;
    std::vector<ShowResult> results;
};

TEST(SimulatedVideoAdverts, PlacementsLoadForASecondOfUnscaledTimeAfterInitialize) {
    Rig rig;
    // Twice the load time passes first, which proves that the load is counted from Initialize and
    // not from the start of the engine.
    rig.Run(2);
    EXPECT_FALSE(rig.video.IsReady("rewardedVideo")) << "nothing loads before Initialize";
    rig.engine->time.timeScale = 0;  // a paused game still loads its adverts
    rig.video.Initialize("1234567", false);
    EXPECT_TRUE(rig.video.IsInitialized());
    EXPECT_EQ(rig.video.GameId(), "1234567");
    rig.Run(0.9f);
    EXPECT_FALSE(rig.video.IsReady("rewardedVideo"));
    EXPECT_FALSE(rig.video.GetPlacementContent("rewardedVideo"));
    // 0.9 + 0.2 = 1.1 seconds since Initialize, just past the 1 second load.
    rig.Run(0.2f);
    for (const char* name : {"video", "videoNoScip", "rewardedVideo"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(rig.video.IsReady(name));
        auto content = rig.video.GetPlacementContent(name);
        ASSERT_TRUE(content);
        EXPECT_TRUE(content->IsShowableVideo());
        EXPECT_EQ(content->placement, name);
    }
    EXPECT_FALSE(rig.video.IsReady("banner")) << "a placement the build does not name";
}

TEST(SimulatedVideoAdverts, AnEmptyGameIdentifierLeavesTheServiceOffAndSaysSo) {
    Rig rig;
    rig.video.Initialize("", false);
    // Longer than a load takes, so a service that had started in spite of the empty identifier
    // would be ready by now.
    rig.Run(1.5f);
    EXPECT_FALSE(rig.video.IsInitialized());
    EXPECT_FALSE(rig.video.IsReady("video"));
    EXPECT_NE(test::Joined(rig.engine->diag.Lines()).find("empty game identifier"), std::string::npos);
}

TEST(SimulatedVideoAdverts, TheScriptDecidesTheNextVideoAndTheReportComesAtTheNextStep) {
    struct Case {
        const char* word;
        std::optional<ShowResult> expected;
    };
    // Each row has an expected value, which is why it can be dereferenced below without a check.
    // The null word stands for a script that never calls SetNextOutcome.
    const Case cases[] = {
        {"finished", ShowResult::Finished},
        {"skipped", ShowResult::Skipped},
        {"failed", ShowResult::Failed},
        {nullptr, ShowResult::Finished},  // nothing decided: headless, a video plays out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word ? c.word : "(none)");
        Rig rig;
        rig.Ready();
        if (c.word) rig.video.SetNextOutcome(SimulatedVideoAdverts::ParseOutcome(c.word));
        rig.ShowRewarded();
        EXPECT_TRUE(rig.results.empty()) << "never from inside Show";
        EXPECT_TRUE(rig.video.Showing());
        // Ready has already loaded "video", so it is the showing video that holds it back, not a
        // load in progress.
        EXPECT_FALSE(rig.video.IsReady("video")) << "one video at a time";
        // Headless, a single frame brings the report; the 2 seconds of play time are not waited
        // for.
        rig.engine->Frame(kDt);
        ASSERT_EQ(rig.results.size(), 1u);
        EXPECT_EQ(rig.results[0], *c.expected);
        EXPECT_FALSE(rig.video.Showing());

        // The decision was for one video; the placement loads again, the next one plays out.
        EXPECT_FALSE(rig.video.IsReady("rewardedVideo"));
        // A shown placement starts its 1 second load again, so a second show needs this wait. For
        // the "skipped" row, results then goes from {Skipped} to {Skipped, Finished}.
        rig.Run(1.1f);
        rig.ShowRewarded();
        rig.engine->Frame(kDt);
        ASSERT_EQ(rig.results.size(), 2u);
        EXPECT_EQ(rig.results[1], ShowResult::Finished);
    }
}

TEST(SimulatedVideoAdverts, UnreadyHoldsUntilAnotherOutcomeIsDecided) {
    Rig rig;
    rig.Ready();
    rig.video.SetNextOutcome(Outcome::Unready);
    // The placements were loaded before the outcome was set, so more time cannot be what they
    // lack.
    rig.Run(3);
    EXPECT_FALSE(rig.video.IsReady("rewardedVideo"));
    EXPECT_FALSE(rig.video.GetPlacementContent("rewardedVideo"));
    rig.video.SetNextOutcome(Outcome::Skipped);
    // No frame runs between the two calls: the hold lifts at once and the finished load still
    // counts.
    EXPECT_TRUE(rig.video.IsReady("rewardedVideo"));
}

TEST(SimulatedVideoAdverts, ShowsThatCannotPlayFailLater) {
    Rig rig;
    rig.Ready();
    // Built by hand, because GetPlacementContent gives nothing for a placement that is not ready,
    // and this test needs to call Show at just such moments.
    PlacementContent stale{"rewardedVideo", PlacementContent::Video};
    rig.ShowRewarded();
    rig.video.Show(stale, [&](ShowResult r) { rig.results.push_back(r); });  // while one plays
    EXPECT_TRUE(rig.results.empty());
    rig.engine->Frame(kDt);
    ASSERT_EQ(rig.results.size(), 2u);
    EXPECT_EQ(rig.results[0], ShowResult::Failed) << "the one asked for while another played";
    EXPECT_EQ(rig.results[1], ShowResult::Finished);

    // One frame has passed since the video ended, far short of the 1 second reload.
    rig.video.Show(stale, [&](ShowResult r) { rig.results.push_back(r); });  // still loading
    rig.engine->Frame(kDt);
    ASSERT_EQ(rig.results.size(), 3u);
    EXPECT_EQ(rig.results[2], ShowResult::Failed);
}

TEST(SimulatedVideoAdverts, ALevelChangeDropsTheReport) {
    Rig rig;
    rig.Ready();
    rig.ShowRewarded();
    // The level changes before any frame has run, so the report is still waiting when its level
    // goes.
    rig.engine->SetScene(rig.engine->NewScene());
    rig.Run(1);
    EXPECT_TRUE(rig.results.empty());
    EXPECT_FALSE(rig.video.Showing());
}

TEST(SimulatedVideoAdverts, AReportThatReadsAnEmptyLinkEndsThereAndIsNoted) {
    Rig rig;
    rig.Ready();
    Link<GameObject> empty;
    // The name the note in the log has to quote.
    empty.fieldName = "inv";
    auto content = rig.video.GetPlacementContent("rewardedVideo");
    ASSERT_TRUE(content);
    rig.video.Show(*content, [&](ShowResult) { (void)empty->name; });
    // The failed read stays inside the engine's frame: Frame returns normally, and the service
    // still counts the video as over.
    rig.engine->Frame(kDt);
    EXPECT_FALSE(rig.video.Showing());
    EXPECT_NE(test::Joined(rig.engine->diag.Lines()).find("\"inv\""), std::string::npos);
}

// In a window the video is an overlay on the screen that plays out or is skipped.
TEST(SimulatedVideoAdverts, InAWindowTheOverlayPlaysOutOrIsSkipped) {
    struct Case {
        const char* placement;
        bool pressSkip;
        ShowResult expected;
        float seconds;  // until the report
    };
    // Times count from the check at 0.25 seconds. Without a press, 0.25 + 2.1 = 2.35 passes the 2
    // second video. With one, 0.25 + 0.5 = 0.75 falls well short of it, so the report can only
    // come from the press.
    const Case cases[] = {
        {"rewardedVideo", true, ShowResult::Skipped, 0.5f},
        {"rewardedVideo", false, ShowResult::Finished, 2.1f},
        {"videoNoScip", false, ShowResult::Finished, 2.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        Rig rig(/*headless=*/false);
        rig.Ready();
        auto content = rig.video.GetPlacementContent(c.placement);
        ASSERT_TRUE(content);
        rig.video.Show(*content, [&](ShowResult r) { rig.results.push_back(r); });
        rig.Run(0.25f);
        Scene& scene = rig.engine->GetScene();
        ASSERT_NE(scene.Find("VideoAdvert"), nullptr);
        ASSERT_NE(scene.Find("VideoAdvert/Screen"), nullptr);
        // Find gives null for an object that does not exist, which is how the unskippable
        // placement shows that it has no button.
        GameObject* skip = scene.Find("VideoAdvert/Skip");
        EXPECT_EQ(skip != nullptr, std::string(c.placement) != "videoNoScip");
        EXPECT_TRUE(rig.results.empty());
        if (c.pressSkip) {
            ASSERT_NE(skip, nullptr);
            EXPECT_TRUE(rig.ui.Press(*skip));
        }
        rig.Run(c.seconds);
        ASSERT_EQ(rig.results.size(), 1u);
        EXPECT_EQ(rig.results[0], c.expected);
        EXPECT_EQ(scene.Find("VideoAdvert"), nullptr) << "the overlay goes with the video";
    }
}

// Every text the overlay shows, in the order of its objects.
std::string OverlayTexts(Scene& scene) {
    // Walks the whole scene, which is enough because the rig's level is empty. Hidden objects are
    // left out, and the bar after each text keeps two neighbours from joining into a false match:
    // A and B give "A|B|".
    std::string all;
    for (auto& o : scene.Objects())
        if (Text* t = o->GetComponent<Text>(); t && o->ActiveInHierarchy()) all += t->text + "|";
    return all;
}

// The player sees an advert in his own words with the seconds it has left, never the
// name the game asked for it by.
TEST(SimulatedVideoAdverts, TheOverlayCountsDownInThePlayersWordsAndNamesNoPlacement) {
    AdvertWording russian{"Реклама", "Пропустить", "Перейти к рекламодателю", "Награда получена"};
    // The wording is captured by reference, so it is declared before the rig and outlives it.
    Rig rig(/*headless=*/false, [&](const Store&) { return russian; });
    rig.Ready();
    for (const char* placement : {"rewardedVideo", "videoNoScip"}) {
        SCOPED_TRACE(placement);
        auto content = rig.video.GetPlacementContent(placement);
        ASSERT_TRUE(content);
        rig.video.Show(*content, [&](ShowResult r) { rig.results.push_back(r); });
        rig.Run(0.25f);
        Scene& scene = rig.engine->GetScene();
        ASSERT_NE(scene.Find("VideoAdvert/Label"), nullptr);
        // The seconds left are rounded up: after 0.25 of 2 seconds, 1.75 remain and the label says
        // 2. A second later 0.75 remain and it says 1.
        EXPECT_EQ(scene.Find("VideoAdvert/Label")->GetComponent<Text>()->text, "Реклама\n2");
        rig.Run(1);
        EXPECT_EQ(scene.Find("VideoAdvert/Label")->GetComponent<Text>()->text, "Реклама\n1");
        const std::string shown = OverlayTexts(scene);
        EXPECT_EQ(shown.find(placement), std::string::npos) << shown;
        EXPECT_EQ(shown.find("Пропустить") != std::string::npos, std::string(placement) != "videoNoScip") << shown;
        // 0.25 + 1 + 1.1 = 2.35 seconds, past the end of the video, so the next placement can be
        // shown on the same rig. It was loaded by Ready and needs no further wait.
        rig.Run(1.1f);
        ASSERT_FALSE(rig.video.Showing());
    }
}

TEST(SimulatedVideoAdverts, OutcomeWordsAreTheScriptsOnly) {
    EXPECT_EQ(SimulatedVideoAdverts::ParseOutcome("unready"), Outcome::Unready);
    try {
        SimulatedVideoAdverts::ParseOutcome("done");
        // Reached only when the word was accepted without an exception.
        FAIL() << "accepted \"done\"";
    } catch (const std::invalid_argument& e) {
        // The message must quote the rejected word, so that a mistake in a script can be found.
        EXPECT_NE(std::string(e.what()).find("\"done\""), std::string::npos);
    }
}

}  // namespace
}  // namespace lt

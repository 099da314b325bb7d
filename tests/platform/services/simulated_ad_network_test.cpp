// The simulated advertising network: loads arrive a second of unscaled time after they are
// asked for, the script (or the player, in a window) decides how an advert ends, and every
// event comes later, from the network's own step of the loop, to every subscriber.
#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/services/services.h"
#include "platform/services/simulated_ad_network.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace lt {
namespace {

constexpr float kDt = 1.0f / 60;

// An engine with an empty level and the network as its module; events are written down
// as "who:event:ad unit".
struct Rig {
    // The network and the UI are put in the services and added as modules before the scene is set,
    // so the level begins with both in place.
    explicit Rig(bool headless = true, AdvertWordingSource wording = {})
        : ads(Def(headless, std::move(wording))), engine(test::MakeEngine()) {
        engine->services.ui = &ui;
        engine->services.ads = &ads;
        engine->AddModule(ui);
        engine->AddModule(ads);
        engine->SetScene(engine->NewScene());
    }
    // Static because it runs in the initializer list, before ads exists. The times in the tests
    // follow from these numbers: 1.05 s is just past a load, and a video is watched to its end
    // after 2 s.
    static SimulatedAdNetworkDef Def(bool headless, AdvertWordingSource wording) {
        SimulatedAdNetworkDef d;
        d.wording = std::move(wording);
        d.loadSeconds = 1;
        d.playSeconds = 2;
        d.headless = headless;
        return d;
    }
    void Run(float seconds) { engine->Run(seconds, kDt); }
    // The text is captured by value, since callers pass temporaries. The rig is captured by
    // pointer, so it must stay where it is while handlers are subscribed.
    AdEventHandler Note(const std::string& what) {
        return [this, what](const AdEventArgs& e) { events.push_back(what + ":" + e.adUnit); };
    }
    // Two components of a level listening to the one rewarded handle.
    void SubscribeRewarded() {
        for (const char* who : {"a", "b"}) {
            ads.Rewarded().OnAdLoaded(Note(std::string(who) + ":loaded"));
            ads.Rewarded().OnAdRewarded(Note(std::string(who) + ":rewarded"));
            ads.Rewarded().OnAdClosed(Note(std::string(who) + ":closed"));
            ads.Rewarded().OnAdLeavingApplication(Note(std::string(who) + ":left"));
        }
    }
    // Needs Initialize first. It runs 1.05 s, about 63 frames, which is enough for the load to
    // arrive, but it does not check that: with Unready decided the identifier comes back unloaded.
    InterstitialId LoadedInterstitial() {
        InterstitialId ad = ads.CreateInterstitial("unit/i");
        ads.LoadInterstitial(ad, AdRequest::Empty());
        ads.OnInterstitialClosed(ad, Note("closed"));
        ads.OnInterstitialLeavingApplication(ad, Note("left"));
        Run(1.05f);
        return ad;
    }
    UiSystem ui;
    SimulatedAdNetwork ads;
    std::unique_ptr<Engine> engine;  // goes first: its level is unloaded through the modules
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST(SimulatedAdNetwork, LoadsArriveASecondOfUnscaledTimeLaterAndOnlyOnceStarted) {
    Rig rig;
    rig.SubscribeRewarded();
    rig.ads.Rewarded().LoadAd(AdRequest::Empty(), "unit/r");
    InterstitialId ad = rig.ads.CreateInterstitial("unit/i");
    rig.ads.LoadInterstitial(ad, AdRequest::Empty());
    // Twice the load time, so it is the missing Initialize, not a short wait, that leaves both
    // adverts unloaded.
    rig.Run(2);
    EXPECT_FALSE(rig.ads.Rewarded().IsLoaded()) << "nothing loads before Initialize";
    EXPECT_FALSE(rig.ads.IsInterstitialLoaded(ad));
    EXPECT_NE(test::Joined(rig.engine->diag.Lines()).find("before the network was started"), std::string::npos);

    rig.ads.Initialize("app~1");
    rig.engine->time.timeScale = 0;  // a paused game still loads its adverts
    rig.ads.Rewarded().LoadAd(AdRequest::Empty(), "unit/r");
    rig.ads.LoadInterstitial(ad, AdRequest::Empty());
    // The two runs, 0.9 s and then 0.2 s, stand on either side of the one-second load, which pins
    // the arrival between 0.9 and 1.1 s.
    rig.Run(0.9f);
    EXPECT_FALSE(rig.ads.Rewarded().IsLoaded());
    EXPECT_FALSE(rig.ads.IsInterstitialLoaded(ad));
    EXPECT_TRUE(rig.events.empty());
    rig.Run(0.2f);
    EXPECT_TRUE(rig.ads.Rewarded().IsLoaded());
    EXPECT_TRUE(rig.ads.IsInterstitialLoaded(ad));
    // The interstitial loaded as well but adds no line, because no handler was subscribed to it.
    EXPECT_EQ(rig.events, (Events{"a:loaded:unit/r", "b:loaded:unit/r"})) << "every subscriber hears it";
}

TEST(SimulatedAdNetwork, AnEmptyApplicationIdentifierLeavesTheNetworkOffAndSaysSo) {
    Rig rig;
    rig.ads.Initialize("");
    rig.ads.Rewarded().LoadAd(AdRequest::Empty(), "unit/r");
    // Longer than a load takes, so an advert would have arrived had the network been on.
    rig.Run(1.5f);
    EXPECT_FALSE(rig.ads.IsInitialized());
    EXPECT_FALSE(rig.ads.Rewarded().IsLoaded());
    EXPECT_NE(test::Joined(rig.engine->diag.Lines()).find("empty application identifier"), std::string::npos);
}

// How a rewarded video ends, as the script decides it; nothing decided plays it out.
struct RewardedCase {
    // Becomes the last part of the test's name, so it must hold only characters that GoogleTest
    // accepts there, with no spaces.
    const char* name;
    AdvertOutcome decided;
    Events events;
};
// GoogleTest finds this by its name and argument type, and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const RewardedCase& c, std::ostream* os) { *os << c.name; }

class RewardedEnding : public testing::TestWithParam<RewardedCase> {};

TEST_P(RewardedEnding, ReachesEverySubscriberAtTheNextStep) {
    const RewardedCase& c = GetParam();
    Rig rig;
    rig.ads.Initialize("app~1");
    rig.SubscribeRewarded();
    rig.ads.Rewarded().LoadAd(AdRequest::Empty(), "unit/r");
    rig.Run(1.05f);
    // Drops the two "loaded" lines, so that what follows holds only the ending.
    rig.events.clear();

    // None stands for a script that decides nothing, so SetNextOutcome is not called at all in
    // that case.
    if (c.decided != AdvertOutcome::None) rig.ads.SetNextOutcome(c.decided);
    rig.ads.Rewarded().Show();
    EXPECT_TRUE(rig.ads.Showing());
    EXPECT_TRUE(rig.events.empty()) << "never from inside Show";
    EXPECT_FALSE(rig.ads.Rewarded().IsLoaded()) << "one advert at a time";
    // Headless, the ending comes one frame after Show; the two seconds of play time are not waited
    // out.
    rig.engine->Frame(kDt);
    EXPECT_EQ(rig.events, c.events);
    EXPECT_FALSE(rig.ads.Showing());
    EXPECT_EQ(rig.ads.ShownAdUnits(), Events{"unit/r"});

    // Shown once: a new load is needed, and the decision was for that one video.
    rig.Run(2);
    // Two seconds would be enough for a load, so the network does not fetch the next video on its
    // own.
    EXPECT_FALSE(rig.ads.Rewarded().IsLoaded());
    rig.events.clear();
    rig.ads.Rewarded().LoadAd(AdRequest::Empty(), "unit/r");
    rig.Run(1.05f);
    rig.ads.Rewarded().Show();
    rig.engine->Frame(kDt);
    // Nothing is decided for the second video, so it plays out and grants its reward whatever the
    // first one did. An outcome that stuck, such as Skipped, would lose the two "rewarded" lines.
    // Each event goes to both subscribers before the next one begins.
    EXPECT_EQ(rig.events, (Events{"a:loaded:unit/r", "b:loaded:unit/r", "a:rewarded:unit/r", "b:rewarded:unit/r",
                                  "a:closed:unit/r", "b:closed:unit/r"}));
}

// Only a video that was played out grants the reward, and the reward comes before the close.
// Skipped and Failed look the same to a subscriber, and Left reports leaving with no close after
// it.
INSTANTIATE_TEST_SUITE_P(
    SimulatedAdNetwork, RewardedEnding,
    testing::Values(
        RewardedCase{"NothingDecided", AdvertOutcome::None,
                     {"a:rewarded:unit/r", "b:rewarded:unit/r", "a:closed:unit/r", "b:closed:unit/r"}},
        RewardedCase{"Finished", AdvertOutcome::Finished,
                     {"a:rewarded:unit/r", "b:rewarded:unit/r", "a:closed:unit/r", "b:closed:unit/r"}},
        RewardedCase{"Skipped", AdvertOutcome::Skipped, {"a:closed:unit/r", "b:closed:unit/r"}},
        RewardedCase{"Failed", AdvertOutcome::Failed, {"a:closed:unit/r", "b:closed:unit/r"}},
        RewardedCase{"Left", AdvertOutcome::Left, {"a:left:unit/r", "b:left:unit/r"}}),
    [](const testing::TestParamInfo<RewardedCase>& i) { return std::string(i.param.name); });

TEST(SimulatedAdNetwork, AnInterstitialClosesOrIsLeftLaterAndItsReleasedIdGoesStale) {
    for (AdvertOutcome how : {AdvertOutcome::None, AdvertOutcome::Skipped, AdvertOutcome::Left}) {
        // A failure message then shows the number of the outcome that was being tried.
        SCOPED_TRACE(static_cast<int>(how));
        Rig rig;
        rig.ads.Initialize("app~1");
        InterstitialId ad = rig.LoadedInterstitial();
        ASSERT_TRUE(rig.ads.IsInterstitialLoaded(ad));
        if (how != AdvertOutcome::None) rig.ads.SetNextOutcome(how);
        rig.ads.ShowInterstitial(ad);
        EXPECT_TRUE(rig.ads.Showing());
        EXPECT_TRUE(rig.events.empty());
        rig.engine->Frame(kDt);
        // An interstitial has a single ending event: leaving takes the place of closing and does
        // not come on top of it.
        EXPECT_EQ(rig.events, Events{how == AdvertOutcome::Left ? "left:unit/i" : "closed:unit/i"});
        EXPECT_FALSE(rig.ads.IsInterstitialLoaded(ad)) << "shown once";

        rig.ads.ReleaseInterstitial(ad);
        // Loading through a released identifier has no effect, even after 1.5 s.
        rig.ads.LoadInterstitial(ad, AdRequest::Empty());
        rig.Run(1.5f);
        EXPECT_FALSE(rig.ads.IsInterstitialLoaded(ad));
        InterstitialId next = rig.ads.CreateInterstitial("unit/i");
        // The ad unit is the same, so only the identifier tells the two apart. If it were used
        // again, code holding the old one would show or release someone else's advert.
        EXPECT_NE(next, ad) << "a new interstitial is never mistaken for the released one";
        rig.ads.ShowInterstitial(ad);
        EXPECT_FALSE(rig.ads.Showing());
    }
}

TEST(SimulatedAdNetwork, UnreadyHoldsEveryLoadUntilAnotherOutcomeIsDecided) {
    Rig rig;
    rig.ads.Initialize("app~1");
    rig.ads.SetNextOutcome(AdvertOutcome::Unready);
    // Despite the helper's name the advert is not loaded here, because Unready was decided before
    // the load was asked for.
    InterstitialId ad = rig.LoadedInterstitial();
    rig.ads.Rewarded().LoadAd(AdRequest::Empty(), "unit/r");
    // Well past the load time for both adverts, so they are being held back and are not merely
    // late.
    rig.Run(3);
    EXPECT_FALSE(rig.ads.IsInterstitialLoaded(ad));
    EXPECT_FALSE(rig.ads.Rewarded().IsLoaded());
    rig.ads.SetNextOutcome(AdvertOutcome::Skipped);
    // Neither load is asked for again: the held requests survive and arrive once the outcome
    // changes.
    rig.Run(1.05f);
    EXPECT_TRUE(rig.ads.IsInterstitialLoaded(ad));
    EXPECT_TRUE(rig.ads.Rewarded().IsLoaded());
}

// In a window the player closes the advert; a rewarded video grants only once watched to
// its end, and its overlay stays until closed.
TEST(SimulatedAdNetwork, InAWindowTheOverlayGrantsOnlyAVideoWatchedToItsEnd) {
    struct Case {
        const char* name;
        // A video lasts 2 s in this rig, so 1 s is too early for the reward and 2.5 s is past it.
        float watch;  // seconds before the player presses
        const char* button;
        Events events;
    };
    const Case cases[] = {
        {"closed early", 1, "NetworkAdvert/Close", {"a:closed:unit/r", "b:closed:unit/r"}},
        {"watched, then closed", 2.5f, "NetworkAdvert/Close",
         {"a:rewarded:unit/r", "b:rewarded:unit/r", "a:closed:unit/r", "b:closed:unit/r"}},
        {"left through it", 1, "NetworkAdvert/Visit", {"a:left:unit/r", "b:left:unit/r"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With headless off, an advert waits for a press on its overlay and does not end by itself
        // at the next frame.
        Rig rig(false);
        rig.ads.Initialize("app~1");
        rig.SubscribeRewarded();
        rig.ads.Rewarded().LoadAd(AdRequest::Empty(), "unit/r");
        rig.Run(1.05f);
        rig.events.clear();
        rig.ads.Rewarded().Show();
        rig.Run(c.watch);
        // The overlay is made of ordinary objects in the current scene, so its buttons are found
        // by path. They exist only while an advert shows.
        GameObject* button = rig.engine->GetScene().Find(c.button);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(rig.ads.Showing()) << "a video stays until the player closes it";
        ASSERT_TRUE(rig.ui.Press(*button));
        // The press itself delivers nothing to check yet; a few frames let the network's step send
        // the events and take the overlay away.
        rig.Run(0.1f);
        EXPECT_EQ(rig.events, c.events);
        EXPECT_FALSE(rig.ads.Showing());
        EXPECT_EQ(rig.engine->GetScene().Find("NetworkAdvert"), nullptr) << "the overlay goes with the advert";
    }
}

// The overlay speaks the player's language and never names the ad unit: an interstitial
// says what it is, a rewarded video counts down to its reward.
TEST(SimulatedAdNetwork, TheOverlaySaysAdvertisementInThePlayersWordsAndNamesNoAdUnit) {
    // The order of the fields matters: the first is the caption, the third the visit button and
    // the fourth the line shown once the reward is earned.
    AdvertWording russian{"Реклама", "Пропустить", "Перейти к рекламодателю", "Награда получена"};
    // The wording is captured by reference, so it is declared before the rig and outlives it.
    Rig rig(false, [&](const Store&) { return russian; });
    rig.ads.Initialize("app~1");
    // Looks the label up on each call, because every advert brings a new overlay. Without an
    // overlay Find gives null, hence the assertion before the first use.
    auto caption = [&] { return rig.engine->GetScene().Find("NetworkAdvert/Label")->GetComponent<Text>()->text; };
    auto visit = [&] { return rig.engine->GetScene().Find("NetworkAdvert/Visit/Text")->GetComponent<Text>()->text; };

    InterstitialId ad = rig.LoadedInterstitial();
    rig.ads.ShowInterstitial(ad);
    rig.Run(0.1f);
    ASSERT_NE(rig.engine->GetScene().Find("NetworkAdvert/Label"), nullptr);
    EXPECT_EQ(caption(), "Реклама");
    EXPECT_EQ(visit(), "Перейти к рекламодателю");
    // Ends the interstitial from code, as a press would, so that the rewarded video can be shown
    // next.
    rig.ads.Close();
    rig.Run(0.1f);

    rig.ads.Rewarded().LoadAd(AdRequest::Empty(), "unit/r");
    rig.Run(1.05f);
    rig.ads.Rewarded().Show();
    rig.Run(0.1f);
    // About 1.9 s remain and the countdown rounds up, so it reads 2.
    EXPECT_EQ(caption(), "Реклама\n2");
    rig.Run(2);
    // After 2.1 s in all the video has reached its end, and the reward line replaces the number
    // while the overlay stays.
    EXPECT_EQ(caption(), "Реклама\nНаграда получена");
    EXPECT_EQ(caption().find("unit"), std::string::npos);
}

TEST(SimulatedAdNetwork, ALevelTakesItsHandlersAndInterstitialsAlongButTheVideoStaysLoaded) {
    Rig rig;
    rig.ads.Initialize("app~1");
    InterstitialId ad = rig.LoadedInterstitial();
    // These handlers belong to the level that is current now, which is what the scene change below
    // puts to the test.
    rig.SubscribeRewarded();
    rig.ads.Rewarded().LoadAd(AdRequest::Empty(), "unit/r");
    rig.Run(1.05f);
    rig.events.clear();

    // Replacing the scene unloads the old level, and with it go the handlers and the interstitial
    // made during that level.
    rig.engine->SetScene(rig.engine->NewScene());
    EXPECT_FALSE(rig.ads.IsInterstitialLoaded(ad));
    ASSERT_TRUE(rig.ads.Rewarded().IsLoaded()) << "the rewarded handle belongs to the whole game";
    rig.ads.Rewarded().Show();
    // With nothing decided the video would report a reward and a close within one frame, so an
    // empty list after 0.1 s means that nobody is listening.
    rig.Run(0.1f);
    EXPECT_TRUE(rig.events.empty()) << "the last level's handlers are gone";
}

}  // namespace
}  // namespace lt

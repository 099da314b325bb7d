// The interstitial and rewarded controllers on the simulated network, through the real
// loop: the interstitial silences the game only while it shows and asks for the next one
// when it goes; the rewarded one records a video watched to its end, and reloads either way.
#include <gtest/gtest.h>

#include <ostream>

#include "ads/ad_mob_interstitial.h"
#include "ads/ad_mob_rewarded.h"
#include "menus/main_menu.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_listener.h"
#include "platform/loop/log.h"
#include "platform/services/simulated_ad_network.h"

namespace lt {
namespace {

// Both controllers sit on one object. The interstitial's adl names the object whose AudioListener
// goes off during an advert, and the rewarded controller's Name is the store key its reward is
// written under.
constexpr const char* kLevel = R"({"objects": [
  {"name": "Camera", "components": [{"type": "AudioListener"}]},
  {"name": "Ads", "components": [
    {"type": "AdMobInterstitial", "adl": "Camera"},
    {"type": "AdMobRewarded", "Name": "Nagrada"}]}
]})";

// Runs one frame after loading, so the components have started before a test calls them, yet far
// too little time has passed for an advert to load.
struct Rig : test::LevelHost {
    Rig() {
        LoadText(kLevel);
        Frames(1);
    }
    SimulatedAdNetwork& Ads() { return static_cast<SimulatedAdNetwork&>(*GetEngine().services.ads); }
    AdMobInterstitial& Interstitial() { return Get<AdMobInterstitial>("Ads"); }
    AdMobRewarded& Rewarded() { return Get<AdMobRewarded>("Ads"); }
    bool SoundOn() { return !GetEngine().services.audio->Muted(); }
    int LogCount(const std::string& line) {
        int n = 0;
        // The comparison binds tighter than the addition, so each line equal to the whole text
        // adds 1; partial matches do not count.
        for (const std::string& l : GetEngine().log.Lines()) n += l == line;
        return n;
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
};

TEST(AdMobInterstitial, TakesItsIdentifiersFromTheBuildAndShowsNothingUntilLoaded) {
    Rig rig;
    EXPECT_EQ(rig.Interstitial().AppID, rig.GetApp().Settings().Get("ads.appId"));
    EXPECT_EQ(rig.Interstitial().InterstitialAdSlotID, rig.GetApp().Settings().Get("ads.interstitial"));
    // The network must have been initialised with the same identifier the component holds, not
    // merely have it available in the settings.
    EXPECT_EQ(rig.Ads().AppId(), rig.Interstitial().AppID);

    rig.Interstitial().ShowAds();
    rig.Frames(2);
    EXPECT_FALSE(rig.Ads().Showing()) << "nothing loaded yet: nothing happens";
    EXPECT_TRUE(rig.Get<AudioListener>("Camera").enabled);
    EXPECT_TRUE(rig.SoundOn());
}

TEST(AdMobInterstitial, SilencesTheGameWhileShownAndOnItsCloseOrLeavingRestoresItAndAsksAgain) {
    // Each ending gets a rig of its own, so the second starts with a fresh level and network.
    for (AdvertOutcome how : {AdvertOutcome::Finished, AdvertOutcome::Left}) {
        SCOPED_TRACE(how == AdvertOutcome::Left ? "left the game through it" : "closed");
        Rig rig;
        // Twice: the second advert must bring the sound back too.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            // 66 frames, just past the second a simulated advert takes to load. Without this wait
            // ShowAds would have nothing to show.
            rig.Seconds(1.1f);
            ASSERT_TRUE(rig.Interstitial().Loaded());
            // Taken before the show, because the controller replaces its handle when the advert
            // goes and the old value could not be compared afterwards.
            const InterstitialId before = rig.Interstitial().interstitialAd;
            // Has to be set before ShowAds, as it decides how the next advert ends.
            rig.Ads().SetNextOutcome(how);
            rig.Interstitial().ShowAds();
            EXPECT_TRUE(rig.Ads().Showing());
            EXPECT_FALSE(rig.Get<AudioListener>("Camera").enabled);
            EXPECT_FALSE(rig.SoundOn());

            // One frame is enough for the simulated advert to end and for the controller to
            // restore the sound and ask again.
            rig.Frames(1);
            EXPECT_FALSE(rig.Ads().Showing());
            EXPECT_TRUE(rig.SoundOn()) << "sound back once the advert has gone";
            EXPECT_NE(rig.Interstitial().interstitialAd, before) << "the old advert released, a new one asked for";
            // The new handle exists already, but its advert needs about another second, which the
            // next wait supplies.
            EXPECT_FALSE(rig.Interstitial().Loaded());
            rig.Seconds(1.1f);
            EXPECT_TRUE(rig.Interstitial().Loaded());
        }
    }
}

// The shared video watched to its end, closed early, or left: only the first records.
struct RewardedCase {
    const char* name;
    AdvertOutcome how;
    bool recorded;
};
void PrintTo(const RewardedCase& c, std::ostream* os) { *os << c.name; }

class AdMobRewardedEnding : public testing::TestWithParam<RewardedCase> {};

// Follows one video from loading to its replacement. The ending decides whether the reward is
// stored and logged; the reload must come in all three cases.
TEST_P(AdMobRewardedEnding, RecordsOnlyAVideoWatchedToItsEndAndReloadsEitherWay) {
    const RewardedCase& c = GetParam();
    Rig rig;
    rig.Seconds(1.1f);
    // One line for the first video; the count of 2 at the end shows that exactly one replacement
    // followed.
    EXPECT_EQ(rig.LogCount("Zagruzka"), 1);
    rig.Ads().SetNextOutcome(c.how);
    rig.Rewarded().ShowAds();
    rig.Frames(2);
    // The reward is stored as the text true, so it is read as a string and not as a number.
    EXPECT_EQ(rig.GetStore().GetString("Nagrada"), c.recorded ? "true" : "");
    EXPECT_EQ(rig.LogCount("Voznagrazd"), c.recorded ? 1 : 0);

    // A new video is asked for at once and arrives a second later.
    EXPECT_FALSE(rig.Rewarded().rewardBasedVideoAd->IsLoaded());
    rig.Seconds(1.1f);
    EXPECT_TRUE(rig.Rewarded().rewardBasedVideoAd->IsLoaded());
    EXPECT_EQ(rig.LogCount("Zagruzka"), 2);
}

INSTANTIATE_TEST_SUITE_P(AdMobRewarded, AdMobRewardedEnding,
                         testing::Values(RewardedCase{"Finished", AdvertOutcome::Finished, true},
                                         RewardedCase{"ClosedEarly", AdvertOutcome::Skipped, false},
                                         RewardedCase{"Left", AdvertOutcome::Left, false}),
                         [](const testing::TestParamInfo<RewardedCase>& i) { return std::string(i.param.name); });

// Only the rig's first frame has run when ShowAds is called, so the request has had no time to
// complete. The call must be dropped, not kept until a video arrives: neither an advert nor a
// reward may follow.
TEST(AdMobRewarded, ShowsNothingBeforeAVideoHasLoaded) {
    Rig rig;
    rig.Rewarded().ShowAds();
    rig.Frames(2);
    EXPECT_FALSE(rig.Ads().Showing());
    EXPECT_EQ(rig.GetStore().GetString("Nagrada"), "");
}

}  // namespace
}  // namespace lt

// The rewarded noclip and lighting offers through the real loop: what a level start shows
// for the stored unlock, nothing in the first second, and one shared video that unlocks
// every offer of the level at once (and records the reward of AdMobRewarded too).
#include <gtest/gtest.h>

#include <ostream>

#include "ads/ad_mob_rewarded.h"
#include "ads/noclip_ads.h"
#include "menus/main_menu.h"
#include "platform/audio/audio.h"
#include "platform/loop/log.h"
#include "platform/services/simulated_ad_network.h"

namespace lt {
namespace {

// Two offers share one network video with AdMobRewarded. In each, ad is the object shown while
// locked and gd the one shown once unlocked. Noclip gives no str and its unlock is kept under noc;
// Light names nocLig, so the two unlocks are stored apart.
constexpr const char* kLevel = R"({"objects": [
  {"name": "Camera", "components": [{"type": "AudioListener"}]},
  {"name": "NoclipOffer"}, {"name": "NoclipControl"},
  {"name": "LightOffer"}, {"name": "LightControl"},
  {"name": "Ads", "components": [{"type": "AdMobRewarded", "Name": "Nagrada"}],
   "children": [
    {"name": "Noclip", "components": [{"type": "NoclipAds", "ad": "NoclipOffer", "gd": "NoclipControl", "adl": "Camera"}]},
    {"name": "Light", "components": [{"type": "NoclipAds", "ad": "LightOffer", "gd": "LightControl", "str": "nocLig", "adl": "Camera"}]}]}
]})";

struct Rig : test::LevelHost {
    // The store as a player's earlier runs left it, then the level's first frame.
    explicit Rig(const std::function<void(Store&)>& stored = nullptr) {
        // Has to come before the level loads, because the offers choose what to show from the
        // store when they start.
        if (stored) stored(GetStore());
        LoadText(kLevel);
        Frames(1);
    }
    SimulatedAdNetwork& Ads() { return static_cast<SimulatedAdNetwork&>(*GetEngine().services.ads); }
    NoclipAds& Noclip() { return Get<NoclipAds>("Ads/Noclip"); }
    bool SoundOn() { return !GetEngine().services.audio->Muted(); }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    // Tells whether the control shows, and also fails when both or neither of the pair do. The
    // expectation does not stop the test, so a value is returned even then.
    bool Unlocked(const char* offer, const char* control) {
        EXPECT_NE(Shown(offer), Shown(control)) << "one of the two shows";
        return Shown(control);
    }
};

// A storedNoc of -1 leaves the key unwritten, which keeps a fresh store apart from one holding 0.
struct StartCase {
    const char* name;
    int storedNoc;
    bool unlocked;
};
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class NoclipAdsAtLevelStart : public testing::TestWithParam<StartCase> {};

TEST_P(NoclipAdsAtLevelStart, ShowsTheOfferOrTheUnlockedControlAsStored) {
    const StartCase& c = GetParam();
    Rig rig([&](Store& s) {
        if (c.storedNoc >= 0) s.SetInt("noc", c.storedNoc);
    });
    EXPECT_EQ(rig.Unlocked("NoclipOffer", "NoclipControl"), c.unlocked);
    EXPECT_FALSE(rig.Unlocked("LightOffer", "LightControl")) << "the lighting offer has a key of its own";
}

// The row with 2 shows that the unlock is a comparison with exactly 1, not a test for any nonzero
// value.
INSTANTIATE_TEST_SUITE_P(NoclipAds, NoclipAdsAtLevelStart,
                         testing::Values(StartCase{"FreshStore", -1, false},
                                         StartCase{"UnlockedBefore", 1, true},
                                         StartCase{"OnlyOneCounts", 2, false}),
                         [](const testing::TestParamInfo<StartCase>& i) { return std::string(i.param.name); });

TEST(NoclipAds, NothingShowsInTheFirstSecondEvenWithAVideoAlreadyLoaded) {
    test::LevelHost host;
    // The shared handle still holds a video loaded in an earlier level.
    host.LoadText(R"({"objects": []})");
    auto& ads = static_cast<SimulatedAdNetwork&>(*host.GetEngine().services.ads);
    ads.Initialize("app~1");
    ads.Rewarded().LoadAd(AdRequest::Empty(), "earlier");
    // 70 frames are about 1.17 seconds, enough for the one-second load.
    host.Frames(70);
    // Stops here if no video is ready, since the later checks would then pass without showing
    // anything about the delay.
    ASSERT_TRUE(ads.Rewarded().IsLoaded());
    host.LoadText(R"({"objects": [
      {"name": "Camera", "components": [{"type": "AudioListener"}]},
      {"name": "Offer"}, {"name": "Control"},
      {"name": "Noclip", "components": [{"type": "NoclipAds", "ad": "Offer", "gd": "Control", "adl": "Camera"}]}]})");
    // 50 frames are about 0.83 seconds, and the two after ShowAds make 52, still short of the 60
    // in a second. The refusal therefore comes from the level's age and not from a missing video.
    host.Frames(50);
    host.Get<NoclipAds>("Noclip").ShowAds();
    host.Frames(2);
    EXPECT_FALSE(ads.Showing());
    EXPECT_TRUE(ads.ShownAdUnits().empty());
    EXPECT_FALSE(host.GetEngine().services.audio->Muted());
    // The key must be absent altogether; a stored 0 would fail too.
    EXPECT_FALSE(host.GetStore().HasKey("noc"));
    EXPECT_TRUE(host.Shown("Offer"));
}

TEST(NoclipAds, OneVideoWatchedToItsEndUnlocksEveryOfferAtOnce) {
    Rig rig;
    // Covers the first second, when the offers show nothing, and about another for a video asked
    // for at its end.
    rig.Seconds(2.1f);
    rig.Ads().SetNextOutcome(AdvertOutcome::Finished);
    rig.Noclip().ShowAds();
    EXPECT_TRUE(rig.Ads().Showing());
    EXPECT_FALSE(rig.SoundOn()) << "silent while the video plays";
    // The simulated video ends within this frame, and the reward reaches the listeners before the
    // checks below.
    rig.Frames(1);

    EXPECT_EQ(rig.GetStore().GetInt("noc"), 1);
    EXPECT_TRUE(rig.Unlocked("NoclipOffer", "NoclipControl")) << "swapped without a reload";
    EXPECT_EQ(rig.GetStore().GetInt("nocLig"), 1) << "the handle is shared: the other offer hears the reward";
    EXPECT_TRUE(rig.Unlocked("LightOffer", "LightControl"));
    EXPECT_EQ(rig.GetStore().GetString("Nagrada"), "true");
    int rewards = 0;
    for (const std::string& l : rig.GetEngine().log.Lines()) rewards += l == "Voznagrazd";
    // One line from each listener on the shared handle: AdMobRewarded and the two offers. A
    // listener subscribed twice would raise the count.
    EXPECT_EQ(rewards, 3);
    EXPECT_TRUE(rig.SoundOn());
    rig.Seconds(1.1f);
    EXPECT_TRUE(rig.Noclip().rewardBasedVideoAd->IsLoaded()) << "a new video asked for";
}

// Both endings must leave the store and the offers untouched while still bringing the sound back
// and loading the next video, so the player can try again.
TEST(NoclipAds, AVideoClosedEarlyOrLeftUnlocksNothingButReloads) {
    for (AdvertOutcome how : {AdvertOutcome::Skipped, AdvertOutcome::Left}) {
        SCOPED_TRACE(how == AdvertOutcome::Left ? "left" : "closed early");
        Rig rig;
        // The same wait as for a finished video, so the ending is the only difference between the
        // two tests.
        rig.Seconds(2.1f);
        rig.Ads().SetNextOutcome(how);
        rig.Noclip().ShowAds();
        rig.Frames(1);
        EXPECT_FALSE(rig.GetStore().HasKey("noc"));
        EXPECT_FALSE(rig.Unlocked("NoclipOffer", "NoclipControl"));
        EXPECT_TRUE(rig.SoundOn());
        rig.Seconds(1.1f);
        EXPECT_TRUE(rig.Noclip().rewardBasedVideoAd->IsLoaded());
    }
}

// Uses the real levels, so it also checks that their objects are named and wired as the offers
// need. Only the lighting offer is pressed, yet both controls must appear, because the reward goes
// to every offer on the shared handle.
TEST(NoclipAds, EveryGameLevelOffersBothExtrasOnTheNetwork) {
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        test::LevelHost host;
        host.Load(level);
        // About 2.17 seconds, past the first second and the load that follows it.
        host.Frames(130);
        for (const char* offer : {"Canvas/Offers/Noclip", "Canvas/Offers/Lighting"}) EXPECT_TRUE(host.Shown(offer)) << offer;
        auto& ads = static_cast<SimulatedAdNetwork&>(*host.GetEngine().services.ads);
        // Without a loaded video the press would do nothing, so stop here.
        ASSERT_TRUE(ads.Rewarded().IsLoaded());
        ads.SetNextOutcome(AdvertOutcome::Finished);
        host.Press("Canvas/Offers/Lighting");
        host.Frames(2);
        EXPECT_TRUE(host.Shown("Canvas/Hud/Noclip"));
        EXPECT_TRUE(host.Shown("Canvas/Hud/Lighting"));
        EXPECT_FALSE(host.GetEngine().services.audio->Muted());
    }
}

}  // namespace
}  // namespace lt

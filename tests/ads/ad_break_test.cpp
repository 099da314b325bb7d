// The one moment for an interstitial: arriving in the main menu from a game level, after
// three minutes of play since the last one. The rule itself, then the real levels.
#include <gtest/gtest.h>

#include <ostream>

#include "ads/ad_break.h"
#include "ads/interstitial_rule.h"
#include "menus/main_menu.h"
#include "persistence/keys.h"
#include "platform/audio/audio.h"
#include "platform/services/simulated_ad_network.h"

namespace lt {
namespace {

// One change of level to judge: 0 is the main menu, 1 and 2 are game levels, and -1 is the state
// before any level. Played is in seconds.
struct RuleCase {
    const char* name;
    int from, to;
    float played;
    bool allowed;
};
// GoogleTest finds this by argument type and prints the case name instead of raw bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class InterstitialRule : public testing::TestWithParam<RuleCase> {};

TEST_P(InterstitialRule, AllowsOnlyTheWayBackToTheMainMenuAfterMinutesOfPlay) {
    const RuleCase& c = GetParam();
    EXPECT_EQ(interstitial_rule::Allows(c.from, c.to, c.played), c.allowed);
}

// The pair 180 and 179.5 pins the limit, with 180 itself allowed. The rows at 900 have time to
// spare, so only their direction can refuse them.
INSTANTIATE_TEST_SUITE_P(
    Ads, InterstitialRule,
    testing::Values(RuleCase{"BackToTheMenuAfterThreeMinutes", 1, 0, 180, true},
                    RuleCase{"BackFromLevel2", 2, 0, 600, true},
                    RuleCase{"BackTooSoon", 1, 0, 179.5f, false},
                    RuleCase{"AtTheStartOfTheGame", -1, 0, 900, false},
                    RuleCase{"IntoPlay", 0, 1, 900, false},
                    RuleCase{"NewGameFromTheDeathScreen", 1, 1, 900, false},
                    RuleCase{"OnToTheNextGameLevel", 1, 2, 900, false},
                    RuleCase{"MenuReloadedByTheTerminal", 0, 0, 900, false}),
    [](const testing::TestParamInfo<RuleCase>& i) { return std::string(i.param.name); });

struct Rig : test::LevelHost {
    SimulatedAdNetwork& Ads() { return static_cast<SimulatedAdNetwork&>(*GetEngine().services.ads); }
    // Counts 60 frames to the second; adding a half rounds to the nearest frame, so 12 seconds
    // become 720.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
};

TEST(AdBreak, TheMenuShowsOneInterstitialOnceEnoughPlayHasGoneBy) {
    struct Case {
        const char* name;
        float storedBefore;
        bool shown;
        float storedAfter;
    };
    // 170 stored plus 12 played is 182, past the 180 needed, and the total returns to 0. 0 plus 12
    // falls short and is kept.
    const Case cases[] = {
        {"enough play with this level's", 170, true, 0},
        {"too little play: the seconds add up for later", 0, false, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.GetStore().SetFloat(keys::kAdPlaySeconds, c.storedBefore);
        rig.Load(1);
        rig.Seconds(12);
        EXPECT_FALSE(rig.Ads().Showing()) << "never during play";
        rig.Load(0);
        rig.Seconds(2);
        EXPECT_EQ(rig.Ads().ShownAdUnits().size(), c.shown ? 1u : 0u);
        // Time in the menu must not count: its two seconds would make 14 of the 12, far outside
        // the tolerance.
        EXPECT_NEAR(rig.GetStore().GetFloat(keys::kAdPlaySeconds), c.storedAfter, 0.05f);
        EXPECT_FALSE(rig.GetEngine().services.audio->Muted()) << "the sound is back once it has gone";

        // Back in the menu again straight away: not another one.
        rig.Load(1);
        rig.Seconds(1);
        rig.Load(0);
        rig.Seconds(2);
        // The list keeps earlier adverts, so an unchanged size means none was added. One more
        // second of play gives about 1 in the first case and 13 in the second, both too little.
        EXPECT_EQ(rig.Ads().ShownAdUnits().size(), c.shown ? 1u : 0u);
    }
}

}  // namespace
}  // namespace lt

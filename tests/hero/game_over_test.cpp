// Death, the second chance and the permanent unlocks, through the real loop: the hero
// dies by health or in the pit, the death screen offers a new game or a rewarded video,
// and only a video watched to its end grants anything.
#include <gtest/gtest.h>

#include "hero/death_scene.h"
#include "persistence/keys.h"
#include "world/byyyb_yy.h"

namespace lt {
namespace {

using test::LevelHost;
using Outcome = SimulatedVideoAdverts::Outcome;

constexpr Vec3 kRespawn{-6, 1, 2};
constexpr Vec3 kParkingSpot{0, -7.5f, 0};  // above the fall-out guard's bottom
constexpr Vec3 kPit{8, -4, 0};

float FlatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST(GameOver, HealthAtZeroCallsTheDeathOnce) {
    LevelHost rig;
    SettleDeathLevel(rig);
    HandEquipment(rig).Heals = 0;
    rig.Seconds(0.1f);

    EXPECT_TRUE(rig.ActiveSelf("Canvas/DeathScreen"));
    EXPECT_EQ(Movement(rig).sp, 0) << "the hero can no longer walk";
    EXPECT_FALSE(DeathHandler(rig).Smer);
    EXPECT_FALSE(HandEquipment(rig).Died) << "the death call is disarmed";
    EXPECT_TRUE(rig.GetStore().HasKey(keys::kRatingTimer)) << "each death stores the rating countdown";
    EXPECT_EQ(rig.Video().ShownPlacements(), std::vector<std::string>{"videoNoScip"});

    // Still dead, and further damage: the death is not called again.
    rig.Find("Canvas/DeathScreen").SetActive(false);
    HandEquipment(rig).Heals = -40;
    rig.Seconds(2);
    EXPECT_FALSE(rig.ActiveSelf("Canvas/DeathScreen"));
    EXPECT_EQ(rig.Video().ShownPlacements(), std::vector<std::string>{"videoNoScip"});
}

TEST(GameOver, APitKillsTheHeroAndParksHimOnItsPlatform) {
    LevelHost rig;
    SettleDeathLevel(rig);
    // The crate has fallen through the pit by now: only the hero dies there.
    ASSERT_LT(rig.Find("Crate").transform.Position().y, -6);
    EXPECT_FALSE(rig.ActiveSelf("Canvas/DeathScreen"));
    rig.Find("Player").transform.SetPosition(kPit);
    rig.Seconds(0.1f);

    EXPECT_TRUE(rig.ActiveSelf("Canvas/DeathScreen"));
    EXPECT_TRUE(DeathHandler(rig).Smer);
    EXPECT_EQ(Movement(rig).sp, 0);
    EXPECT_LT(FlatDistance(HeroAt(rig), kParkingSpot), 0.1f);
    EXPECT_NEAR(HeroAt(rig).y, kParkingSpot.y, 1.0f);
    EXPECT_EQ(rig.Video().ShownPlacements(), std::vector<std::string>{"videoNoScip"});
}

// The second chance after each kind of death, for each way the video can end.
TEST(GameOver, SecondChanceRevivesOnlyAfterAFinishedVideo) {
    enum Death { ByHealth, InThePit };
    struct Case {
        Death death;
        Outcome outcome;
        bool revived;
    };
    const Case cases[] = {
        {ByHealth, Outcome::Finished, true},  {InThePit, Outcome::Finished, true},
        {ByHealth, Outcome::Skipped, false},  {InThePit, Outcome::Skipped, false},
        {ByHealth, Outcome::Failed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.death == ByHealth ? "by health, " : "in the pit, ") +
                     (c.outcome == Outcome::Finished ? "finished" : c.outcome == Outcome::Skipped ? "skipped" : "failed"));
        LevelHost rig;
        SettleDeathLevel(rig);
        if (c.death == ByHealth) HandEquipment(rig).Heals = 0;
        else rig.Find("Player").transform.SetPosition(kPit);
        rig.Seconds(0.5f);
        ASSERT_TRUE(rig.ActiveSelf("Canvas/DeathScreen"));
        const Vec3 fell = HeroAt(rig);

        DeathHandler(rig).rrr = GameOver::kLighting;  // the button chooses the second chance itself
        rig.Video().SetNextOutcome(c.outcome);
        rig.Press("Canvas/DeathScreen/SecondChance");
        EXPECT_EQ(DeathHandler(rig).rrr, GameOver::kSecondChance);
        rig.Seconds(0.1f);

        if (c.revived) {
            EXPECT_FALSE(rig.ActiveSelf("Canvas/DeathScreen"));
            EXPECT_EQ(HandEquipment(rig).Heals, 100);
            EXPECT_TRUE(HandEquipment(rig).Died) << "the death is armed again";
            EXPECT_EQ(Movement(rig).sp, 2.7f);
            const Vec3 expected = c.death == ByHealth ? fell : kRespawn;
            EXPECT_LT(FlatDistance(HeroAt(rig), expected), 0.1f);
            EXPECT_NEAR(HeroAt(rig).y, expected.y, 0.5f);
        } else {
            EXPECT_TRUE(rig.ActiveSelf("Canvas/DeathScreen"));
            EXPECT_EQ(Movement(rig).sp, 0);
            if (c.death == ByHealth) EXPECT_LE(HandEquipment(rig).Heals, 0);
            else EXPECT_EQ(HandEquipment(rig).Heals, 100) << "the pit kills whatever the health";
            EXPECT_LT(FlatDistance(HeroAt(rig), fell), 0.1f);
            EXPECT_FALSE(rig.GetStore().HasKey(keys::kLightingUnlocked));
        }
    }
}

TEST(GameOver, AfterASecondChanceTheHeroWalksAt2Point7) {
    LevelHost rig;
    SettleDeathLevel(rig);
    Input& in = rig.GetEngine().input;
    in.stickScripted[0] = true;
    auto walkOneSecond = [&] {
        in.stick[0] = {0, 1};
        const Vec3 from = HeroAt(rig);
        rig.Seconds(1);
        in.stick[0] = {0, 0};
        rig.Seconds(0.3f);
        return FlatDistance(HeroAt(rig), from);
    };
    const float before = walkOneSecond();
    HandEquipment(rig).Heals = 0;
    rig.Seconds(0.2f);
    EXPECT_LT(walkOneSecond(), 0.01f) << "dead, he cannot walk";
    rig.Press("Canvas/DeathScreen/SecondChance");
    rig.Seconds(0.2f);
    ASSERT_FALSE(rig.ActiveSelf("Canvas/DeathScreen"));
    EXPECT_EQ(Movement(rig).sp, 2.7f);
    EXPECT_NEAR(walkOneSecond() / before, 2.7f / 4.5f, 0.03f);
}

// A Boo's touch, and a second chance, send every listed Boo away.
TEST(GameOver, ABooHitCosts35AndResetsEveryBoo) {
    for (bool secondChance : {false, true}) {
        SCOPED_TRACE(secondChance ? "second chance" : "Boo hit");
        LevelHost rig;
        SettleDeathLevel(rig);
        GameOver& gm = DeathHandler(rig);
        std::vector<ByyybYY*> boos;
        for (const char* name : {"BooA", "BooB"}) {
            GameObject& o = rig.GetScene().CreateObject(name);
            GameObject& body = rig.GetScene().CreateObject("Body", &o);
            ByyybYY& boo = o.AddComponent<ByyybYY>();
            boo.b = true;
            boo.Timer = 9.5f;
            gm.bbb.items.emplace_back(&boo);
            gm.blb.items.emplace_back(&body);
            boos.push_back(&boo);
        }
        if (secondChance) {
            HandEquipment(rig).Heals = 0;
            rig.Seconds(0.1f);
            rig.Press("Canvas/DeathScreen/SecondChance");
            rig.Seconds(0.1f);
            EXPECT_EQ(HandEquipment(rig).Heals, 100);
        } else {
            gm.Damag();
            EXPECT_EQ(HandEquipment(rig).Heals, 65) << "35 off, and no death above 0";
            rig.Seconds(0.1f);
            EXPECT_FALSE(rig.ActiveSelf("Canvas/DeathScreen"));
            EXPECT_EQ(rig.Video().ShownPlacements(), std::vector<std::string>{"video"});
        }
        for (std::size_t i = 0; i < boos.size(); ++i) {
            EXPECT_FALSE(boos[i]->b);
            EXPECT_EQ(boos[i]->Timer, 0);
            EXPECT_FALSE(gm.blb[i]->ActiveSelf());
        }
    }
}

// The offers buy an unlock for good: the next level start reads it back.
TEST(GameOver, UnlocksAreGrantedByAFinishedVideoAndReadBackAtTheNextLevelStart) {
    struct Case {
        const char* offer;
        const char* control;
        const char* key;
        int value;
        Outcome outcome;
    };
    const Case cases[] = {
        {"Canvas/NoclipOffer", "Canvas/NoclipControl", keys::kNoclipUnlocked, 1, Outcome::Finished},
        {"Canvas/LightOffer", "Canvas/LightControl", keys::kLightingUnlocked, 2, Outcome::Finished},
        {"Canvas/NoclipOffer", "Canvas/NoclipControl", keys::kNoclipUnlocked, 1, Outcome::Skipped},
        {"Canvas/LightOffer", "Canvas/LightControl", keys::kLightingUnlocked, 2, Outcome::Failed},
    };
    for (const Case& c : cases) {
        const bool granted = c.outcome == Outcome::Finished;
        SCOPED_TRACE(std::string(c.offer) + (granted ? " finished" : " not finished"));
        LevelHost rig;
        SettleDeathLevel(rig);
        ASSERT_TRUE(rig.ActiveSelf(c.offer));
        ASSERT_FALSE(rig.ActiveSelf(c.control));
        rig.Video().SetNextOutcome(c.outcome);
        rig.Press(c.offer);
        rig.Seconds(0.1f);
        EXPECT_EQ(rig.GetStore().GetInt(c.key), granted ? c.value : 0);
        EXPECT_EQ(rig.ActiveSelf(c.offer), !granted);
        EXPECT_EQ(rig.ActiveSelf(c.control), granted);
        EXPECT_EQ(Movement(rig).sp, 4.5f) << "an unlock is no second chance";

        LoadDeathLevel(rig);
        rig.Seconds(0.1f);
        EXPECT_EQ(rig.ActiveSelf(c.offer), !granted);
        EXPECT_EQ(rig.ActiveSelf(c.control), granted);
    }
}

TEST(GameOver, OnlyTheUnlockValuesCountAtLevelStart) {
    struct Case {
        int noc, y;
        bool noclip, lighting;
    };
    const Case cases[] = {
        {0, 0, false, false},
        {1, 2, true, true},
        {2, 1, false, false},  // "Y" = 1 and "noc" = 2 leave both locked
        {1, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("noc " + std::to_string(c.noc) + ", Y " + std::to_string(c.y));
        LevelHost rig;
        rig.GetStore().SetInt(keys::kNoclipUnlocked, c.noc);
        rig.GetStore().SetInt(keys::kLightingUnlocked, c.y);
        LoadDeathLevel(rig);
        rig.Seconds(0.1f);
        EXPECT_EQ(rig.ActiveSelf("Canvas/NoclipOffer"), !c.noclip);
        EXPECT_EQ(rig.ActiveSelf("Canvas/NoclipControl"), c.noclip);
        EXPECT_EQ(rig.ActiveSelf("Canvas/LightOffer"), !c.lighting);
        EXPECT_EQ(rig.ActiveSelf("Canvas/LightControl"), c.lighting);
    }
}

TEST(GameOver, AnUnreadyVideoIsSkippedAndTheOfferStays) {
    LevelHost rig;
    SettleDeathLevel(rig);
    HandEquipment(rig).Heals = 0;
    rig.Seconds(0.2f);
    rig.Video().SetNextOutcome(Outcome::Unready);
    rig.Press("Canvas/DeathScreen/SecondChance");
    rig.Seconds(1);
    EXPECT_TRUE(rig.ActiveSelf("Canvas/DeathScreen"));
    EXPECT_FALSE(rig.Video().Showing());

    // The offer can be tried again once a video is there.
    rig.Video().SetNextOutcome(Outcome::Finished);
    rig.Press("Canvas/DeathScreen/SecondChance");
    rig.Seconds(0.1f);
    EXPECT_FALSE(rig.ActiveSelf("Canvas/DeathScreen"));
}

TEST(GameOver, NewGameLoadsLevelOneAndLeavesTheSlotRequest) {
    LevelHost rig;
    rig.GetStore().SetString(keys::kSlotRequest, keys::SlotRequest(3));
    SettleDeathLevel(rig);
    HandEquipment(rig).Heals = 0;
    rig.Seconds(0.1f);
    rig.Press("Canvas/DeathScreen/NewGame");
    EXPECT_EQ(rig.GetEngine().app.PendingLevel(), 1);
    EXPECT_EQ(rig.GetStore().GetString(keys::kSlotRequest), "Seve3");
}

TEST(GameOver, TheGameIdentifierIsTheBuilds) {
    LevelHost rig;
    SettleDeathLevel(rig);
    const std::string id = rig.GetEngine().app.Settings().Get("video.gameId");
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(DeathHandler(rig).store_id, id);
    EXPECT_EQ(rig.Video().GameId(), id);
    EXPECT_FALSE(rig.Video().TestMode());
}

}  // namespace
}  // namespace lt

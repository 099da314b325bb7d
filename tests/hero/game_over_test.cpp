// Death, the second chance and the permanent unlocks, through the real loop: the hero
// dies by health or in the pit, the death screen offers a new game or a rewarded video,
// and only a video watched to its end grants anything.
#include <gtest/gtest.h>

#include "hero/death_scene.h"
#include "persistence/keys.h"
#include "world/byyyb_yy.h"

namespace lt {
namespace {

using test::DeathRig;
using Outcome = SimulatedVideoAdverts::Outcome;

constexpr Vec3 kRespawn{-6, 1, 2};
constexpr Vec3 kParkingSpot{0, -7.5f, 0};  // above the fall-out guard's bottom
constexpr Vec3 kPit{8, -4, 0};

float FlatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST(GameOver, HealthAtZeroCallsTheDeathOnce) {
    DeathRig rig;
    rig.LoadAndSettle();
    rig.inv().Heals = 0;
    rig.Run(0.1f);

    EXPECT_TRUE(rig.Shown("Canvas/DeathScreen"));
    EXPECT_EQ(rig.plc().sp, 0) << "the hero can no longer walk";
    EXPECT_FALSE(rig.gm().Smer);
    EXPECT_FALSE(rig.inv().Died) << "the death call is disarmed";
    EXPECT_TRUE(rig.store().HasKey(keys::kRatingTimer)) << "each death stores the rating countdown";
    EXPECT_EQ(rig.video().ShownPlacements(), std::vector<std::string>{"videoNoScip"});

    // Still dead, and further damage: the death is not called again.
    rig.Find("Canvas/DeathScreen").SetActive(false);
    rig.inv().Heals = -40;
    rig.Run(2);
    EXPECT_FALSE(rig.Shown("Canvas/DeathScreen"));
    EXPECT_EQ(rig.video().ShownPlacements(), std::vector<std::string>{"videoNoScip"});
}

TEST(GameOver, APitKillsTheHeroAndParksHimOnItsPlatform) {
    DeathRig rig;
    rig.LoadAndSettle();
    // The crate has fallen through the pit by now: only the hero dies there.
    ASSERT_LT(rig.Find("Crate").transform.Position().y, -6);
    EXPECT_FALSE(rig.Shown("Canvas/DeathScreen"));
    rig.Find("Hero").transform.SetPosition(kPit);
    rig.Run(0.1f);

    EXPECT_TRUE(rig.Shown("Canvas/DeathScreen"));
    EXPECT_TRUE(rig.gm().Smer);
    EXPECT_EQ(rig.plc().sp, 0);
    EXPECT_LT(FlatDistance(rig.HeroAt(), kParkingSpot), 0.1f);
    EXPECT_NEAR(rig.HeroAt().y, kParkingSpot.y, 1.0f);
    EXPECT_EQ(rig.video().ShownPlacements(), std::vector<std::string>{"videoNoScip"});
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
        DeathRig rig;
        rig.LoadAndSettle();
        if (c.death == ByHealth) rig.inv().Heals = 0;
        else rig.Find("Hero").transform.SetPosition(kPit);
        rig.Run(0.5f);
        ASSERT_TRUE(rig.Shown("Canvas/DeathScreen"));
        const Vec3 fell = rig.HeroAt();

        rig.gm().rrr = GameOver::kLighting;  // the button chooses the second chance itself
        rig.video().SetNextOutcome(c.outcome);
        rig.Press("Canvas/DeathScreen/SecondChance");
        EXPECT_EQ(rig.gm().rrr, GameOver::kSecondChance);
        rig.Run(0.1f);

        if (c.revived) {
            EXPECT_FALSE(rig.Shown("Canvas/DeathScreen"));
            EXPECT_EQ(rig.inv().Heals, 100);
            EXPECT_TRUE(rig.inv().Died) << "the death is armed again";
            EXPECT_EQ(rig.plc().sp, 2.7f);
            const Vec3 expected = c.death == ByHealth ? fell : kRespawn;
            EXPECT_LT(FlatDistance(rig.HeroAt(), expected), 0.1f);
            EXPECT_NEAR(rig.HeroAt().y, expected.y, 0.5f);
        } else {
            EXPECT_TRUE(rig.Shown("Canvas/DeathScreen"));
            EXPECT_EQ(rig.plc().sp, 0);
            if (c.death == ByHealth) EXPECT_LE(rig.inv().Heals, 0);
            else EXPECT_EQ(rig.inv().Heals, 100) << "the pit kills whatever the health";
            EXPECT_LT(FlatDistance(rig.HeroAt(), fell), 0.1f);
            EXPECT_FALSE(rig.store().HasKey(keys::kLightingUnlocked));
        }
    }
}

TEST(GameOver, AfterASecondChanceTheHeroWalksAt2Point7) {
    DeathRig rig;
    rig.LoadAndSettle();
    Input& in = rig.engine().input;
    in.stickScripted[0] = true;
    auto walkOneSecond = [&] {
        in.stick[0] = {0, 1};
        const Vec3 from = rig.HeroAt();
        rig.Run(1);
        in.stick[0] = {0, 0};
        rig.Run(0.3f);
        return FlatDistance(rig.HeroAt(), from);
    };
    const float before = walkOneSecond();
    rig.inv().Heals = 0;
    rig.Run(0.2f);
    EXPECT_LT(walkOneSecond(), 0.01f) << "dead, he cannot walk";
    rig.Press("Canvas/DeathScreen/SecondChance");
    rig.Run(0.2f);
    ASSERT_FALSE(rig.Shown("Canvas/DeathScreen"));
    EXPECT_EQ(rig.plc().sp, 2.7f);
    EXPECT_NEAR(walkOneSecond() / before, 2.7f / 4.5f, 0.03f);
}

// A Boo's touch, and a second chance, send every listed Boo away.
TEST(GameOver, ABooHitCosts35AndResetsEveryBoo) {
    for (bool secondChance : {false, true}) {
        SCOPED_TRACE(secondChance ? "second chance" : "Boo hit");
        DeathRig rig;
        rig.LoadAndSettle();
        GameOver& gm = rig.gm();
        std::vector<ByyybYY*> boos;
        for (const char* name : {"BooA", "BooB"}) {
            GameObject& o = rig.scene().CreateObject(name);
            GameObject& body = rig.scene().CreateObject("Body", &o);
            ByyybYY& boo = o.AddComponent<ByyybYY>();
            boo.b = true;
            boo.Timer = 9.5f;
            gm.bbb.items.emplace_back(&boo);
            gm.blb.items.emplace_back(&body);
            boos.push_back(&boo);
        }
        if (secondChance) {
            rig.inv().Heals = 0;
            rig.Run(0.1f);
            rig.Press("Canvas/DeathScreen/SecondChance");
            rig.Run(0.1f);
            EXPECT_EQ(rig.inv().Heals, 100);
        } else {
            gm.Damag();
            EXPECT_EQ(rig.inv().Heals, 65) << "35 off, and no death above 0";
            rig.Run(0.1f);
            EXPECT_FALSE(rig.Shown("Canvas/DeathScreen"));
            EXPECT_EQ(rig.video().ShownPlacements(), std::vector<std::string>{"video"});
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
        DeathRig rig;
        rig.LoadAndSettle();
        ASSERT_TRUE(rig.Shown(c.offer));
        ASSERT_FALSE(rig.Shown(c.control));
        rig.video().SetNextOutcome(c.outcome);
        rig.Press(c.offer);
        rig.Run(0.1f);
        EXPECT_EQ(rig.store().GetInt(c.key), granted ? c.value : 0);
        EXPECT_EQ(rig.Shown(c.offer), !granted);
        EXPECT_EQ(rig.Shown(c.control), granted);
        EXPECT_EQ(rig.plc().sp, 4.5f) << "an unlock is no second chance";

        rig.Load();
        rig.Run(0.1f);
        EXPECT_EQ(rig.Shown(c.offer), !granted);
        EXPECT_EQ(rig.Shown(c.control), granted);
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
        DeathRig rig;
        rig.store().SetInt(keys::kNoclipUnlocked, c.noc);
        rig.store().SetInt(keys::kLightingUnlocked, c.y);
        rig.Load();
        rig.Run(0.1f);
        EXPECT_EQ(rig.Shown("Canvas/NoclipOffer"), !c.noclip);
        EXPECT_EQ(rig.Shown("Canvas/NoclipControl"), c.noclip);
        EXPECT_EQ(rig.Shown("Canvas/LightOffer"), !c.lighting);
        EXPECT_EQ(rig.Shown("Canvas/LightControl"), c.lighting);
    }
}

TEST(GameOver, AnUnreadyVideoIsSkippedAndTheOfferStays) {
    DeathRig rig;
    rig.LoadAndSettle();
    rig.inv().Heals = 0;
    rig.Run(0.2f);
    rig.video().SetNextOutcome(Outcome::Unready);
    rig.Press("Canvas/DeathScreen/SecondChance");
    rig.Run(1);
    EXPECT_TRUE(rig.Shown("Canvas/DeathScreen"));
    EXPECT_FALSE(rig.video().Showing());

    // The offer can be tried again once a video is there.
    rig.video().SetNextOutcome(Outcome::Finished);
    rig.Press("Canvas/DeathScreen/SecondChance");
    rig.Run(0.1f);
    EXPECT_FALSE(rig.Shown("Canvas/DeathScreen"));
}

TEST(GameOver, NewGameLoadsLevelOneAndLeavesTheSlotRequest) {
    DeathRig rig;
    rig.store().SetString(keys::kSlotRequest, keys::SlotRequest(3));
    rig.LoadAndSettle();
    rig.inv().Heals = 0;
    rig.Run(0.1f);
    rig.Press("Canvas/DeathScreen/NewGame");
    EXPECT_EQ(rig.engine().app.PendingLevel(), 1);
    EXPECT_EQ(rig.store().GetString(keys::kSlotRequest), "Seve3");
}

TEST(GameOver, TheGameIdentifierIsTheBuilds) {
    DeathRig rig;
    rig.LoadAndSettle();
    const std::string id = rig.engine().app.Settings().Get("video.gameId");
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(rig.gm().store_id, id);
    EXPECT_EQ(rig.video().GameId(), id);
    EXPECT_FALSE(rig.video().TestMode());
}

}  // namespace
}  // namespace lt

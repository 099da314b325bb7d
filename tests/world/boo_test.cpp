// The Boo: when it shows up, how it drifts to the hero, and what its touch costs.
#include <gtest/gtest.h>

#include "equipment/inventure.h"
#include "platform/loop/random.h"
#include "platform/render/particle_system.h"
#include "world/byyyb_yy.h"
#include "world_fixture.h"

namespace lt::test::world {
namespace {

// The hero waits at (0, 1, 30); the Boo's volume is a 2 m box at the origin, its square is
// centred on (5, 1, 0). The death handler lists this Boo.
const char* const kBooLevel = R"(
  {"name": "Hero", "tag": "Player", "position": [0, 1, 30], "components": [
     {"type": "RigidBody", "useGravity": false, "isKinematic": true}, {"type": "CapsuleCollider", "radius": 0.4, "height": 1.8},
     {"type": "Inventure"}]},
  {"name": "Death", "components": [{"type": "GameOver", "bbb": ["Haunt"], "blb": ["Ghost/Shape"], "inv": "Hero"}]},
  {"name": "Haunt", "components": [
     {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
     {"type": "ByyybYY", "Boo": "Ghost", "Player": "Hero", "tr": "Spot", "boyt": "Ghost/Shape", "gm": "Death", "ps": "Ghost/Mist"}]},
  {"name": "Spot", "position": [5, 1, 0]},
  {"name": "Ghost", "position": [0, -20, 0], "children": [
     {"name": "Shape", "active": false},
     {"name": "Mist", "components": [{"type": "ParticleSystem", "playbackSpeed": 0.7}, {"type": "PartSp", "gds": "Ghost/Mist", "hSliderValue": 0.7}]}]})";

Random ForceNextRoll(LevelHost& lv, int roll) {
    Random& random = lv.GetEngine().random;
    for (;;) {
        Random peek = random;
        if (peek.Range(0, 100) == roll) return peek;
        random.Next();
    }
}

TEST(Boo, ShowsUpOnARollOf10OrLessNearItsSpotWithAFastStartedMist) {
    for (int roll : {0, 10, 11, 99}) {
        SCOPED_TRACE(roll);
        LevelHost lv = WorldLevel(kBooLevel);
        lv.Frame();
        Random after = ForceNextRoll(lv, roll);
        lv.Find("Hero").transform.SetPosition({0, 1, 0});
        lv.Frame();
        ByyybYY& boo = lv.Get<ByyybYY>("Haunt");
        EXPECT_FLOAT_EQ(boo.R, static_cast<float>(roll));
        EXPECT_EQ(boo.b, roll <= 10);
        EXPECT_EQ(lv.Find("Ghost/Shape").ActiveSelf(), roll <= 10);
        if (roll > 10) continue;
        const float timer = after.Range(8.75f, 14.0f);
        const float x = 5 + after.Range(-1.5f, 1.5f);
        const float z = after.Range(-1.5f, 1.5f);
        EXPECT_FLOAT_EQ(boo.Timer, timer);  // drawn after the step's countdown
        EXPECT_LT(Distance(lv.Find("Ghost").transform.Position(), {x, 1, z}), 1e-4f);  // the hero is beyond Dist

        ParticleSystem& mist = lv.Get<ParticleSystem>("Ghost/Mist");
        lv.Frame();  // the fast start waits one frame first
        EXPECT_FLOAT_EQ(mist.playbackSpeed, 100);
        ASSERT_TRUE(lv.RunUntil([&] { return mist.playbackSpeed != 100; }, 0.5));
        EXPECT_FLOAT_EQ(mist.playbackSpeed, 0.7f);
    }
}

TEST(Boo, FarFromTheHeroItStaysFacingHimUntilItsTimeRunsOut) {
    LevelHost lv = WorldLevel(kBooLevel);
    lv.Frame();
    ByyybYY& boo = lv.Get<ByyybYY>("Haunt");
    Transform& ghost = lv.Find("Ghost").transform;
    ghost.SetPosition({0, 1, 10});
    boo.Timer = 1;
    boo.b = true;
    lv.Find("Ghost/Shape").SetActive(true);
    lv.Frames(10);
    EXPECT_LT(Distance(ghost.Position(), {0, 1, 10}), 1e-5f);
    EXPECT_GT(Dot(ghost.Forward(), {0, 0, 1}), 0.9999f);  // the hero is at z = 30
    ASSERT_TRUE(lv.RunUntil([&] { return !boo.b; }, 1.5));
    EXPECT_FALSE(lv.Find("Ghost/Shape").ActiveSelf());
    EXPECT_LT(Distance(ghost.Position(), {0, 1, 10}), 1e-5f);  // gone from sight, not moved
}

TEST(Boo, NearTheHeroItDriftsToHimAndItsTouchCostsHealthEvenInItsLastStep) {
    struct Case {
        const char* name;
        float timer;  // 0.01 runs out in the step of the touch
    };
    for (const Case& c : {Case{"Alive", 5}, Case{"LastStep", 0.01f}}) {
        SCOPED_TRACE(c.name);
        LevelHost lv = WorldLevel(kBooLevel);
        lv.Frame();
        ByyybYY& boo = lv.Get<ByyybYY>("Haunt");
        Transform& ghost = lv.Find("Ghost").transform;
        ghost.SetPosition({0, 1, 30.05f});
        boo.Timer = c.timer;
        boo.b = true;
        lv.Find("Ghost/Shape").SetActive(true);
        lv.Frame();
        EXPECT_FLOAT_EQ(lv.Get<Inventure>("Hero").Heals, 65);
        EXPECT_EQ(lv.LineCount("CMEPTb"), 1);
        EXPECT_FALSE(boo.b);
        EXPECT_FALSE(lv.Find("Ghost/Shape").ActiveSelf());
        lv.Frames(10);
        EXPECT_EQ(lv.LineCount("CMEPTb"), 1);
    }

    // From 2 m away it drifts at SpeedBoo per second.
    LevelHost lv = WorldLevel(kBooLevel);
    lv.Frame();
    ByyybYY& boo = lv.Get<ByyybYY>("Haunt");
    Transform& ghost = lv.Find("Ghost").transform;
    ghost.SetPosition({0, 1, 28});
    boo.Timer = 5;
    boo.b = true;
    lv.Frames(10);
    EXPECT_NEAR(Distance(ghost.Position(), {0, 1, 30}), 2 - 10 * 4 * kStep, 1e-3);
}

}  // namespace
}  // namespace lt::test::world

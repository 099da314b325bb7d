// The tap: what its roll lets out, where it puts the creatures, and who can set it off.
#include <gtest/gtest.h>

#include <vector>

#include "platform/loop/random.h"
#include "platform/physics/rigid_body.h"
#include "world/kranik.h"
#include "world_fixture.h"

namespace lt::test::world {
namespace {

// The tap's volume around (0, 0, 0); its square is centred on (10, 0.5, 4) with half-side 2.
// The hero (and a visiting cockroach) wait far away until a test moves them in.
std::string TapLevel(bool deact = true, bool b = false, bool bet2 = false) {
    // Every creature starts inactive, kinematic, without gravity and 50 below the tap, so a test
    // that finds one shown, loose or moved can put it down to the tap.
    auto creature = [](const char* name) {
        return std::string(R"({"name": ")") + name + R"(", "active": false, "position": [0, -50, 0], "components": [
            {"type": "RigidBody", "isKinematic": true, "useGravity": false}, {"type": "SphereCollider", "radius": 0.05}]})";
    };
    // The hero and the visitor wait 30 away along z, far outside a volume that reaches 1 from its
    // centre, and without gravity they stay there. The square's position and Dist are repeated as
    // numbers in DrawSpot, so change both together.
    return std::string(R"(
      {"name": "Tap", "components": [
         {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
         {"type": "Kranik", "b": )") + (b ? "true" : "false") + R"(, "Deact": )" + (deact ? "true" : "false") +
           R"(, "mss": "Mouse", "trr1": "Roach1", "trr2": "Roach2", "tarak": "Roach1", "tarak2": "Roach2", "mouse": "Mouse",
          "Bet2": )" + (bet2 ? "true" : "false") + R"(, "tr": "Square", "Dist": 2}]},
      {"name": "Square", "position": [10, 0.5, 4]},
      {"name": "Hero", "tag": "Player", "position": [0, 0, 30], "components": [
         {"type": "RigidBody", "useGravity": false}, {"type": "CapsuleCollider", "radius": 0.3, "height": 1.8}]},
      {"name": "Visitor", "tag": "Tarakan", "position": [0, 0, -30], "components": [
         {"type": "RigidBody", "useGravity": false}, {"type": "SphereCollider", "radius": 0.05}]},
      )" + creature("Roach1") + "," + creature("Roach2") + "," + creature("Mouse");
}

// Makes the shared source's next integer draw from 0 up to 100 come out as `roll`.
Random ForceNextRoll(LevelHost& lv, int roll) {
    Random& random = lv.GetEngine().random;
    for (;;) {
        // The trial draw is made on a copy, so on a match the shared source still stands just
        // before the wanted roll. Otherwise the shared source moves on one step and the trial
        // repeats. A roll the draw can't give would loop forever.
        Random peek = random;
        if (peek.Range(0, 100) == roll) return peek;  // the source as it will be after the roll
        random.Next();
    }
}

struct Spot {
    Vec3 position;
    float yaw;
};
// Repeats the tap's own draws in their order: x, z, then a whole-degree yaw. The source comes by
// reference, so a second call carries on where the first stopped. Draws of 1.5 and -1 with a shift
// of 0.2 give x 11.7 and z 3.
Spot DrawSpot(Random& r, float shiftX) {
    const float x = 10 + r.Range(-2.0f, 2.0f);
    const float z = 4 + r.Range(-2.0f, 2.0f);
    const int yaw = r.Range(-180, 180);
    return {{x + shiftX, 0.5f, z}, static_cast<float>(yaw)};
}

void ExpectAt(GameObject& o, const Spot& s) {
    EXPECT_LT(Distance(o.transform.Position(), s.position), 1e-4f) << o.name;
    // The remainder folds whole turns away: a drawn yaw of -90 may read back as 270, and the
    // difference of 360 becomes 0.
    EXPECT_NEAR(std::remainder(o.transform.EulerAngles().y - s.yaw, 360.0f), 0, 1e-2) << o.name;
}

// A roll and what it should let out besides the first cockroach, which comes out in every case
// here.
struct Roll {
    int roll;
    bool second, mouse;
};
class TapRoll : public ::testing::TestWithParam<Roll> {};

TEST_P(TapRoll, TheHerosArrivalLetsOutWhatTheRollSays) {
    const Roll& c = GetParam();
    LevelHost lv = WorldLevel(TapLevel());
    lv.Frame();
    // Forced only after the first frame, so nothing drawn during that frame can use up the roll.
    // The returned copy then predicts the placements.
    Random after = ForceNextRoll(lv, c.roll);
    lv.Find("Hero").transform.SetPosition({0, 0, 0});
    lv.Frame();
    Kranik& tap = lv.Get<Kranik>("Tap");
    EXPECT_EQ(tap.R, c.roll);

    GameObject& first = lv.Find("Roach1");
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_FALSE(lv.Get<RigidBody>("Roach1").isKinematic);
    EXPECT_TRUE(lv.Get<RigidBody>("Roach1").useGravity);
    // The first cockroach is placed first, then the other creature.
    const Spot firstSpot = DrawSpot(after, 0);
    if (c.second) {
        // The second cockroach lands 0.2 further along x than its draw; the mouse gets no such
        // shift.
        const Spot secondSpot = DrawSpot(after, 0.2f);
        ExpectAt(lv.Find("Roach2"), secondSpot);
    } else if (c.mouse) {
        const Spot mouseSpot = DrawSpot(after, 0);
        ExpectAt(lv.Find("Mouse"), mouseSpot);
    }
    EXPECT_LT(Distance(first.transform.Position(), firstSpot.position), 0.05f);  // one step of falling at most
    EXPECT_EQ(lv.Find("Roach2").ActiveSelf(), c.second);
    EXPECT_EQ(lv.Get<RigidBody>("Roach2").isKinematic, !c.second);
    EXPECT_EQ(lv.Find("Mouse").ActiveSelf(), c.mouse);
    EXPECT_EQ(lv.Get<RigidBody>("Mouse").isKinematic, !c.mouse);
}

// The values sit on both sides of each boundary: up to 65 the first cockroach is alone, 66 to 90
// adds the second, 91 and up adds the mouse.
INSTANTIATE_TEST_SUITE_P(Tap, TapRoll,
                         ::testing::Values(Roll{0, false, false}, Roll{65, false, false}, Roll{66, true, false},
                                           Roll{90, true, false}, Roll{91, false, true}, Roll{99, false, true}),
                         [](const auto& p) { return "Roll" + std::to_string(p.param.roll); });

TEST(Tap, EveryEntryRollsAgain) {
    LevelHost lv = WorldLevel(TapLevel());
    lv.Frame();
    Transform& hero = lv.Find("Hero").transform;
    ForceNextRoll(lv, 20);
    hero.SetPosition({0, 0, 0});
    lv.Frame();
    hero.SetPosition({0, 0, 30});
    // The hero has to leave the volume before he can enter it again.
    lv.Frames(2);
    ForceNextRoll(lv, 95);
    hero.SetPosition({0, 0, 0});
    lv.Frame();
    EXPECT_EQ(lv.Get<Kranik>("Tap").R, 95);
    // A roll of 20 shows no mouse, so an active mouse proves the second roll was acted on.
    EXPECT_TRUE(lv.Find("Mouse").ActiveSelf());
}

struct Quiet {
    const char* name;
    bool deact, b;
};
class TapQuiet : public ::testing::TestWithParam<Quiet> {};

TEST_P(TapQuiet, LetsNothingOut) {
    LevelHost lv = WorldLevel(TapLevel(GetParam().deact, GetParam().b));
    lv.Frame();
    lv.Find("Hero").transform.SetPosition({0, 0, 0});
    // Three frames, so that a late release would be caught too.
    lv.Frames(3);
    EXPECT_FALSE(lv.Find("Roach1").ActiveSelf());
    EXPECT_TRUE(lv.Get<RigidBody>("Roach1").isKinematic);
}

INSTANTIATE_TEST_SUITE_P(Tap, TapQuiet,
                         ::testing::Values(Quiet{"SwitchedOff", false, false}, Quiet{"HeroIgnored", true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Tap, AVisitingCockroachSometimesMovesTheHiddenSecondOne) {
    // 9 is the last roll that moves the cockroach and 10 the first that doesn't; each gets a fresh
    // level.
    for (int roll : {9, 10}) {
        SCOPED_TRACE(roll);
        LevelHost lv = WorldLevel(TapLevel());
        lv.Frame();
        const Vec3 before = lv.Find("Roach2").transform.Position();
        Random after = ForceNextRoll(lv, roll);
        lv.Find("Visitor").transform.SetPosition({0, 0, 0});
        lv.Frame();
        GameObject& second = lv.Find("Roach2");
        EXPECT_FALSE(second.ActiveSelf());  // neither shown
        EXPECT_TRUE(lv.Get<RigidBody>("Roach2").isKinematic);  // nor let go
        // Nothing is placed before it here, so its spot comes from the first draws after the roll,
        // unlike on the hero's arrival.
        if (roll <= 9) ExpectAt(second, DrawSpot(after, 0.2f));
        else EXPECT_LT(Distance(second.transform.Position(), before), 1e-5f);
    }
}

TEST(Tap, CockroachesDoNothingWithBet2) {
    LevelHost lv = WorldLevel(TapLevel(true, false, true));
    lv.Frame();
    const Vec3 before = lv.Find("Roach2").transform.Position();
    // A roll of 0 would move the second cockroach if Bet2 were off, so its staying put is down to
    // Bet2.
    ForceNextRoll(lv, 0);
    lv.Find("Visitor").transform.SetPosition({0, 0, 0});
    lv.Frame();
    EXPECT_LT(Distance(lv.Find("Roach2").transform.Position(), before), 1e-5f);
}

}  // namespace
}  // namespace lt::test::world

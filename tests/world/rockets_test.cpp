// The small and combat rockets: lighting, burning, bursting into a copy of the explosion
// template, through the real physics triggers.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/rigid_body.h"
#include "world/boevai_raceta.h"
#include "world/raceta.h"
#include "world_fixture.h"

namespace lt::test::world {
namespace {

// A rocket at (0, 5, 0) tipped 30 degrees about x, with its flame hidden, floating without
// gravity; its explosion template is turned 45 degrees about y. `touching` names an object
// that overlaps the rocket's volume from the start ("" for none).
std::string RocketLevel(const std::string& type, const std::string& touching = "") {
    std::string level = R"(
      {"name": "Rocket", "position": [0, 5, 0], "rotation": [30, 0, 0],
       "components": [{"type": "RigidBody", "useGravity": false},
                      {"type": "SphereCollider", "isTrigger": true, "radius": 0.3},
                      {"type": ")" + type + R"(", "salt": "Blast", "hv": "Rocket/Flame"}],
       "children": [{"name": "Flame", "active": false}]})";
    if (!touching.empty())
        level += R"(, {"name": ")" + touching + R"(", "position": [0, 5, 0],
                     "components": [{"type": "BoxCollider", "size": [2, 2, 2]}]})";
    return level;
}
const char* const kBlastTemplate = R"({"name": "Blast", "rotation": [0, 45, 0]})";

struct Burn {
    const char* type;
    double seconds;  // life / speedLife with the initial values
};
class RocketBurn : public ::testing::TestWithParam<Burn> {};

TEST_P(RocketBurn, LitByStaaartClimbsAlongItsUpAxisAndBurstsWhenTheCountdownRunsOut) {
    LevelHost lv = WorldLevel(RocketLevel(GetParam().type), kBlastTemplate);
    lv.Frame();
    GameObject& rocket = lv.Find("Rocket");
    SmallRocket& r = *rocket.GetComponent<SmallRocket>();
    const Vec3 up = rocket.transform.Up();
    LevelHost::Call(r, "Staaart");
    const double litAt = lv.FixedTime();
    lv.Frame();
    EXPECT_TRUE(lv.Find("Rocket/Flame").ActiveSelf());
    // 2.5 added along the up axis in every step, whatever the step's length.
    const Vec3 v = rocket.GetComponent<RigidBody>()->Velocity();
    EXPECT_NEAR(Dot(v, up), 2.5f, 1e-3);

    // A burst rocket is removed at the end of its frame, so it is read only while it is there.
    Vec3 lastPosition;
    ASSERT_TRUE(lv.RunUntil([&] {
        if (!lv.TryFind("Rocket")) return true;
        if (!r.Burst()) lastPosition = rocket.transform.Position();
        return r.Burst();
    }, 3));
    const double burned = lv.FixedTime() - litAt;
    EXPECT_GE(burned, GetParam().seconds);
    EXPECT_LT(burned, GetParam().seconds + kStep + 1e-6);
    EXPECT_GT(Dot(lastPosition - Vec3{0, 5, 0}, up), 0.5f);  // it climbed

    lv.Frame();
    EXPECT_EQ(lv.TryFind("Rocket"), nullptr);  // removed at the end of the burst's frame
    ASSERT_EQ(lv.Count("Blast"), 1);
    GameObject& blast = *lv.Last("Blast");
    // At the rocket, with the template's rotation rather than the rocket's.
    EXPECT_LT(Distance(blast.transform.Position(), lastPosition), 0.2f);
    EXPECT_LT(Angle(blast.transform.Rotation(), Quat::Euler(0, 45, 0)), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Rockets, RocketBurn,
                         ::testing::Values(Burn{"Raceta", 0.6875}, Burn{"BoevaiRaceta", 1.6875}),
                         [](const auto& p) { return std::string(p.param.type); });

struct Contact {
    const char* name;
    const char* type;
    const char* other;  // the object touching the rocket
    bool lit;           // lit after the first step
    bool burstAtOnce;
};
class RocketContact : public ::testing::TestWithParam<Contact> {};

TEST_P(RocketContact, ReactsToWhatTouchesIt) {
    const Contact& c = GetParam();
    LevelHost lv = WorldLevel(RocketLevel(c.type, c.other), kBlastTemplate);
    SmallRocket& r = *lv.Find("Rocket").GetComponent<SmallRocket>();
    lv.Frames(2);
    // A rocket that burst is removed with its component, so only one still there is read.
    const bool gone = lv.TryFind("Rocket") == nullptr;
    EXPECT_EQ(gone, c.burstAtOnce);
    if (!gone) {
        EXPECT_EQ(r.b, c.lit);
        EXPECT_FALSE(r.Burst());
    }
    EXPECT_EQ(lv.Count("Blast"), c.burstAtOnce ? 1 : 0);
    if (c.burstAtOnce) {
        // It never burned: no flame was shown, the blast is where the rocket stood.
        EXPECT_FALSE(lv.TryFind("Rocket/Flame"));
        EXPECT_LT(Distance(lv.Last("Blast")->transform.Position(), {0, 5, 0}), 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rockets, RocketContact,
    ::testing::Values(Contact{"SmallByFire", "Raceta", "Fire", true, false},
                      Contact{"SmallByBurstPipe", "Raceta", "Bum-6.5", true, false},
                      Contact{"SmallByWall", "Raceta", "Wall", false, false},
                      Contact{"CombatUnlitByWall", "BoevaiRaceta", "Wall", false, true},
                      Contact{"CombatByFire", "BoevaiRaceta", "Fire", true, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(RocketContact, AFireThatLightsABurningRocketChangesNothing) {
    LevelHost lv = WorldLevel(RocketLevel("Raceta"), kBlastTemplate);
    lv.Frame();
    Raceta& r = lv.Get<Raceta>("Rocket");
    r.Staaart();
    lv.Frames(10);
    const float life = r.life;
    r.Staaart();
    lv.Frame();
    EXPECT_NEAR(r.life, life - 0.08f, 1e-4);  // one more step of the same countdown
}

}  // namespace
}  // namespace lt::test::world

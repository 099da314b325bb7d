// Level 2's catch under the test range: a hero who gets over its walls or through its
// ground falls into a volume under it and stands again inside the gate. The creatures
// parked below the level lie far under it, so their bodies never set it off.
#include <gtest/gtest.h>

#include "platform/physics/rigid_body.h"
#include "support/level_host.h"

namespace lt::test {
namespace {

struct Fall {
    const char* name;
    Vec3 from;  // where the hero starts to fall
};
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class OutOfTheRange : public ::testing::TestWithParam<Fall> {};

TEST_P(OutOfTheRange, AFallingHeroStandsAgainInsideTheGate) {
    LevelHost host;
    host.Load(2);
    host.Frames(2);
    const Vec3 spot = host.Find("Range/CatchSpot").transform.Position();
    GameObject& hero = host.Find("Player");
    hero.transform.SetPosition(GetParam().from);
    hero.GetComponent<RigidBody>()->MovePosition(GetParam().from);  // instead of the walk the last frame asked for
    ASSERT_TRUE(host.RunUntil([&] { return Distance(hero.transform.Position(), spot) < 0.5f; }, 3))
        << "still at " << hero.transform.Position().x << " " << hero.transform.Position().y << " " << hero.transform.Position().z;
    host.Frames(30);
    EXPECT_GT(hero.transform.Position().y, 0.5f) << "on the ground inside the gate";
    EXPECT_LT(Distance(hero.transform.Position(), spot), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Level2, OutOfTheRange,
                         ::testing::Values(Fall{"OverTheEastWall", {34, 1, 60}}, Fall{"OverTheNorthWall", {-10, 1, 95}},
                                           Fall{"ThroughTheGround", {5, -1.2f, 50}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(OutOfTheRange, NoCreatureParkedBelowTheLevelLiesInTheCatch) {
    LevelHost host;
    host.Load(2);
    host.Frames(2);
    const Transform& catchVolume = host.Find("Range/OutsideCatch").transform;
    const float top = catchVolume.Position().y + 1, bottom = catchVolume.Position().y - 1;
    for (const char* parked : {"Creatures/Roach1", "Creatures/Roach2", "Creatures/Mouse", "Boo", "DeathPit/ParkingSpot"}) {
        const float y = host.Find(parked).transform.Position().y;
        EXPECT_TRUE(y < bottom - 10 || y > top) << parked << " at " << y;
    }
}

}  // namespace
}  // namespace lt::test

// The flying object: when it fires at the hero, how often, and how it follows and hovers.
#include <gtest/gtest.h>

#include "platform/physics/rigid_body.h"
#include "world/nlo.h"
#include "world_fixture.h"

namespace lt::test::world {
namespace {

// The hero at (0, 1, 0); the flying object on the z axis `distance` away, floating without
// gravity; a wall may stand half-way. Its shots are copies of "Shot", turned as "Aim" is.
std::string UfoLevel(float distance, bool wall = false) {
    std::string level = R"(
      {"name": "Hero", "tag": "Player", "position": [0, 1, 0], "components": [
         {"type": "RigidBody", "useGravity": false, "isKinematic": true}, {"type": "CapsuleCollider", "radius": 0.4, "height": 1.8}]},
      {"name": "Ufo", "position": [0, 1, )" + std::to_string(distance) + R"(], "components": [
         {"type": "RigidBody", "useGravity": false, "isKinematic": true}, {"type": "SphereCollider", "radius": 1.5},
         {"type": "Nlo", "Racet": "Shot", "tr": "Aim", "spl": 0.5}]},
      {"name": "Aim", "rotation": [0, 90, 0]})";
    if (wall) level += R"(, {"name": "Wall", "position": [0, 1, 10], "components": [{"type": "BoxCollider", "size": [4, 4, 0.2]}]})";
    return level;
}
const char* const kShot = R"({"name": "Shot"})";

struct Range {
    const char* name;
    float distance;
    bool wall;
    bool fires;
};
class UfoFiring : public ::testing::TestWithParam<Range> {};

TEST_P(UfoFiring, FiresOnlyWithClearSightStrictlyBetween20And32) {
    const Range& c = GetParam();
    LevelHost lv = WorldLevel(UfoLevel(c.distance, c.wall), kShot);
    lv.Frames(3);
    ASSERT_EQ(lv.Count("Shot"), c.fires ? 1 : 0);
    Nlo& ufo = lv.Get<Nlo>("Ufo");
    EXPECT_FLOAT_EQ(ufo.dist, c.distance);
    if (c.fires) {
        GameObject& shot = *lv.Last("Shot");
        EXPECT_LT(Distance(shot.transform.Position(), {0, 1, c.distance}), 1e-4f);
        EXPECT_LT(Angle(shot.transform.Rotation(), Quat::Euler(0, 90, 0)), 1e-3f);
        // It turned to look at the hero.
        EXPECT_GT(Dot(lv.Find("Ufo").transform.Forward(), {0, 0, -1}), 0.9999f);
    }
}

INSTANTIATE_TEST_SUITE_P(Ufo, UfoFiring,
                         ::testing::Values(Range{"Exactly20", 20, false, false}, Range{"Just20", 20.01f, false, true},
                                           Range{"Middle", 26, false, true}, Range{"Just32", 31.99f, false, true},
                                           Range{"Exactly32", 32, false, false}, Range{"BehindAWall", 26, true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Ufo, ReloadsFor5OverRSpeedSecondsBetweenShots) {
    for (float rSpeed : {2.5f, 5.0f}) {
        SCOPED_TRACE(rSpeed);
        LevelHost lv = WorldLevel(UfoLevel(26), kShot);
        lv.Get<Nlo>("Ufo").rSpeed = rSpeed;
        std::vector<double> shots;
        while (lv.Time() < 7) {
            const int before = lv.Count("Shot");
            lv.Frame();
            if (lv.Count("Shot") > before) shots.push_back(lv.Time());
        }
        ASSERT_GE(shots.size(), 3u);
        for (std::size_t i = 1; i < shots.size(); ++i) {
            EXPECT_GE(shots[i] - shots[i - 1], 5 / rSpeed - 1e-6);
            EXPECT_LE(shots[i] - shots[i - 1], 5 / rSpeed + 2 * kStep);
        }
    }
}

TEST(Ufo, FollowsAHeroFartherThan32AndHoversOverTheGround) {
    LevelHost lv = WorldLevel(UfoLevel(50) + R"(, {"name": "Ground", "position": [0, -5, 40], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]})",
                  kShot);
    lv.Frame();
    // A tenth of the way per 0.01 s: 0.2 of the way in this 0.02 s frame.
    const float z0 = lv.Find("Ufo").transform.Position().z;
    lv.Frame();
    EXPECT_NEAR(lv.Find("Ufo").transform.Position().z, z0 - (z0 - 0) * 0.2f, 1e-3);
    EXPECT_EQ(lv.Count("Shot"), 0);

    RigidBody& body = lv.Get<RigidBody>("Ufo");
    body.SetKinematic(false);
    lv.Find("Ufo").transform.SetPosition({0, 1, 40});
    lv.Get<Nlo>("Ufo").Player = &lv.Find("Ufo");  // keeps it in place; the ground is 5.5 below
    lv.Frame();
    const float vy = body.Velocity().y;
    lv.Frame();
    EXPECT_NEAR(body.Velocity().y - vy, 0.5f, 1e-3);  // spl each frame
}

}  // namespace
}  // namespace lt::test::world

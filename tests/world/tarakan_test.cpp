// The cockroach: its feeler rays against walls, its push and its unsticking turns.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "platform/physics/rigid_body.h"
#include "world/tarakan.h"
#include "world_fixture.h"

namespace lt::test::world {
namespace {

// A cockroach at the origin heading along -z (yaw 0), without gravity; walls may stand
// 0.5 ahead (-z), 1 to its left (-x, its -right side) and 1 to its right (+x).
std::string CockroachLevel(bool ahead, bool left, bool right, float vls = 0) {
    std::string level = R"(
      {"name": "Roach", "components": [
         {"type": "RigidBody", "useGravity": false, "mass": 0.05},
         {"type": "SphereCollider", "radius": 0.05},
         {"type": "Tarakan", "rb": "Roach", "vls": )" + std::to_string(vls) + R"(, "speedRot": 0, "tr": "Roach",
          "lk": "Roach", "part": "Feelers", "gg": "Roach"}]},
      {"name": "Feelers"})";
    auto wall = [&](const char* name, const char* position, const char* size) {
        level += std::string(R"(, {"name": ")") + name + R"(", "position": )" + position +
                 R"(, "components": [{"type": "BoxCollider", "size": )" + size + "}]}";
    };
    if (ahead) wall("Ahead", "[0, 0, -0.7]", "[4, 2, 0.2]");
    if (left) wall("Left", "[-1.1, 0, 0]", "[0.2, 2, 4]");
    if (right) wall("Right", "[1.1, 0, 0]", "[0.2, 2, 4]");
    return level;
}

float YawTurn(float from, float to) { return std::remainder(to - from, 360.0f); }

struct Walls {
    const char* name;
    bool ahead, left, right;
    float turnPerSecond;  // with speedRot 90
};
class CockroachFeelers : public ::testing::TestWithParam<Walls> {};

TEST_P(CockroachFeelers, SteersOnlyWithAWallAheadAndAwayFromTheFirstClosedSide) {
    const Walls& w = GetParam();
    LevelHost lv = WorldLevel(CockroachLevel(w.ahead, w.left, w.right));
    lv.Frames(2);
    Tarakan& roach = lv.Get<Tarakan>("Roach");
    roach.speedRot = 90;
    const float before = lv.Find("Roach").transform.EulerAngles().y;
    lv.Frame();
    const float after = lv.Find("Roach").transform.EulerAngles().y;
    EXPECT_NEAR(YawTurn(before, after), w.turnPerSecond * kStep, 1e-3);
    // The feeler frame sits on gg with the cockroach's yaw only.
    EXPECT_NEAR(YawTurn(lv.Find("Feelers").transform.EulerAngles().y, before), 0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Cockroach, CockroachFeelers,
                         ::testing::Values(Walls{"ThreeWalls", true, true, true, -90},
                                           Walls{"AheadAndLeft", true, true, false, -90},
                                           Walls{"AheadAndRight", true, false, true, 90},
                                           Walls{"AheadOnly", true, false, false, 0},
                                           Walls{"SidesWithoutAhead", false, true, true, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Cockroach, PushesAlongItsHeadingEveryStep) {
    LevelHost lv = WorldLevel(CockroachLevel(false, false, false));
    lv.Frame();
    RigidBody& body = lv.Get<RigidBody>("Roach");
    const Vec3 v0 = body.Velocity();
    lv.Frames(10);
    const Vec3 dv = body.Velocity() - v0;
    EXPECT_NEAR(dv.z, -10 * kStep, 1e-3);  // speed 1 per second along -forward
    EXPECT_NEAR(dv.x, 0, 1e-5);
}

TEST(Cockroach, TurnsPlus25EveryHalfSecondWhilePinnedAndStopsOnceItMoves) {
    LevelHost lv = WorldLevel(CockroachLevel(false, false, false, 0.3f));
    RigidBody& body = lv.Get<RigidBody>("Roach");
    body.SetConstraints(RigidBody::kFreezePosition);  // pinned: it cannot gather speed
    Transform& t = lv.Find("Roach").transform;
    std::vector<std::pair<double, float>> turns;  // (time, degrees)
    float yaw = t.EulerAngles().y;
    while (lv.Time() < 1.6) {
        lv.Frame();
        const float now = t.EulerAngles().y;
        if (std::fabs(YawTurn(yaw, now)) > 1e-3f) turns.push_back({lv.Time(), YawTurn(yaw, now)});
        yaw = now;
    }
    ASSERT_EQ(turns.size(), 3u);
    for (std::size_t i = 0; i < turns.size(); ++i) {
        // Half a second apart (a wait ends in the first frame at or after its time).
        const double since = turns[i].first - (i == 0 ? kStep : turns[i - 1].first);
        EXPECT_GE(since, 0.5 - 1e-6) << i;
        EXPECT_LE(since, 0.5 + kStep + 1e-6) << i;
        EXPECT_NEAR(turns[i].second, 25, 1e-3) << i;
    }

    body.SetConstraints(RigidBody::kFreezeNone);
    ASSERT_TRUE(lv.RunUntil([&] { return body.Velocity().Length() > 0.3f; }, 2));
    const float moving = t.EulerAngles().y;
    lv.Frames(100);
    EXPECT_NEAR(YawTurn(moving, t.EulerAngles().y), 0, 1e-3);
}

}  // namespace
}  // namespace lt::test::world

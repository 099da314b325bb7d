// The darkness scare: where SetScrim puts the figure, and when the figure hides again.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "equipment/equipment_fixture.h"
#include "platform/loop/random.h"
#include "world/screm_dark.h"

namespace lt::test::equip {
namespace {

// The level: hero at (0, 1, 0), dist 4, extra distance 1 to 3, hidden closer than 2 or
// farther than 30.
TEST(DarkScare, PlacesTheFigureDiagonallyInTheDrawnQuadrantAndBand) {
    struct Quadrant {
        float sx, sz;
    };
    const Quadrant quadrants[4] = {{+1, +1}, {-1, +1}, {+1, -1}, {-1, -1}};
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        EquipmentLevel lv("", seed);
        lv.Frame();
        lv.Obj("Hero").transform.SetPosition({3, 1.5f, -2});
        // The shared source's next draws, in the order the scare takes them.
        Random next = lv.GetEngine().random;
        const int k = next.Range(0, 4);
        const float r1 = next.Range(1.0f, 3.0f);
        const float r2 = next.Range(1.0f, 3.0f);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 4);
        seen.insert(k);

        EquipmentLevel::Call(lv.Get<ScremDark>("DarkScare"), "SetScrim");
        GameObject& figure = lv.Obj("DarkScare/Figure");
        EXPECT_TRUE(figure.ActiveSelf());
        const Vec3 d = figure.transform.Position() - Vec3{3, 1.5f, -2};
        EXPECT_NEAR(d.x, quadrants[k].sx * (4 + r1), 1e-5);
        EXPECT_NEAR(d.y, 0, 1e-6);
        EXPECT_NEAR(d.z, quadrants[k].sz * (4 + r2), 1e-5);
        // Never on an axis: both offsets lie in dist + [min, max].
        EXPECT_GE(std::fabs(d.x), 5 - 1e-5);
        EXPECT_LE(std::fabs(d.x), 7 + 1e-5);
        EXPECT_GE(std::fabs(d.z), 5 - 1e-5);
        EXPECT_LE(std::fabs(d.z), 7 + 1e-5);
    }
    EXPECT_EQ(seen.size(), 4u) << "the seeds should reach every quadrant";
}

TEST(DarkScare, HidesTheFigureInTheNextStepWhenTooCloseOrTooFar) {
    struct Case {
        float distance;
        bool stays;
    };
    const Case cases[] = {{0, false}, {1.9f, false}, {2.1f, true}, {15, true}, {29.9f, true}, {30.1f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EquipmentLevel lv;
        lv.Frame();
        GameObject& figure = lv.Obj("DarkScare/Figure");
        figure.SetActive(true);
        const Vec3 diagonal = Vec3{1, 0.5f, -1}.Normalized();
        figure.transform.SetPosition(lv.Obj("Hero").transform.Position() + diagonal * c.distance);
        lv.Step();
        EXPECT_EQ(figure.ActiveSelf(), c.stays);
    }
}

TEST(DarkScare, AShownFigureStaysUntilTheHeroWalksUpToIt) {
    EquipmentLevel lv;
    lv.Frame();
    GameObject& figure = lv.Obj("DarkScare/Figure");
    figure.transform.SetPosition({0, 1, 10});
    figure.SetActive(true);
    lv.Run(1);
    EXPECT_TRUE(figure.ActiveSelf());
    lv.Obj("Hero").transform.SetPosition({0, 1, 8.5f});
    lv.Step();
    EXPECT_FALSE(figure.ActiveSelf());
}

}  // namespace
}  // namespace lt::test::equip

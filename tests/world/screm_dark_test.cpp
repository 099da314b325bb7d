// The darkness scare: where SetScrim puts the figure, and when the figure hides again.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "equipment/equipment_fixture.h"
#include "world/screm_dark.h"

namespace lt::test::equip {
namespace {

// The level: dist 4, extra distance 1 to 3, hidden closer than 2 or farther than 30.
// The rule: the figure stands at the hero's height, diagonally off him, each of its x and
// z offsets between dist + min and dist + max in size; the quadrant and the two offsets
// are drawn, so over many seeds every quadrant comes up and the offsets differ.
TEST(DarkScare, PlacesTheFigureDiagonallyInADrawnQuadrantAndBand) {
    const Vec3 hero{3, 1.5f, -2};
    std::set<std::pair<bool, bool>> quadrants;
    std::set<float> offsets;
    bool unequal = false;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        LevelHost lv = EquipmentLevel("", seed);
        lv.Frame();
        lv.Find("Player").transform.SetPosition(hero);
        GameObject& figure = lv.Find("DarkScare/Figure");
        ASSERT_FALSE(figure.ActiveSelf());
        LevelHost::Call(lv.Get<ScremDark>("DarkScare"), "SetScrim");
        EXPECT_TRUE(figure.ActiveSelf());
        const Vec3 d = figure.transform.Position() - hero;
        EXPECT_NEAR(d.y, 0, 1e-6);
        for (float off : {d.x, d.z}) {
            EXPECT_GE(std::fabs(off), 4 + 1 - 1e-5);
            EXPECT_LE(std::fabs(off), 4 + 3 + 1e-5);
        }
        quadrants.insert({d.x > 0, d.z > 0});
        offsets.insert(std::fabs(d.x));
        unequal = unequal || std::fabs(std::fabs(d.x) - std::fabs(d.z)) > 1e-3f;

        // Called again, it places the figure anew around where the hero is now.
        const Vec3 before = figure.transform.Position();
        const Vec3 moved{-8, 1.5f, 6};
        lv.Find("Player").transform.SetPosition(moved);
        LevelHost::Call(lv.Get<ScremDark>("DarkScare"), "SetScrim");
        const Vec3 again = figure.transform.Position() - moved;
        EXPECT_NE(figure.transform.Position(), before);
        EXPECT_GE(std::fabs(again.x), 5 - 1e-5);
        EXPECT_LE(std::fabs(again.x), 7 + 1e-5);
    }
    EXPECT_EQ(quadrants.size(), 4u) << "the seeds should reach every quadrant";
    EXPECT_GT(offsets.size(), 12u) << "the extra distance should be drawn, not fixed";
    EXPECT_TRUE(unequal) << "x and z should take separate draws";
}

TEST(DarkScare, HidesTheFigureInTheNextStepWhenTooCloseOrTooFar) {
    struct Case {
        float distance;
        bool stays;
    };
    const Case cases[] = {{0, false}, {1.9f, false}, {2.1f, true}, {15, true}, {29.9f, true}, {30.1f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        LevelHost lv = EquipmentLevel();
        lv.Frame();
        GameObject& figure = lv.Find("DarkScare/Figure");
        figure.SetActive(true);
        const Vec3 diagonal = Vec3{1, 0.5f, -1}.Normalized();
        figure.transform.SetPosition(lv.Find("Player").transform.Position() + diagonal * c.distance);
        lv.Step();
        EXPECT_EQ(figure.ActiveSelf(), c.stays);
    }
}

TEST(DarkScare, AShownFigureStaysUntilTheHeroWalksUpToIt) {
    LevelHost lv = EquipmentLevel();
    lv.Frame();
    GameObject& figure = lv.Find("DarkScare/Figure");
    figure.transform.SetPosition({0, 1, 10});
    figure.SetActive(true);
    lv.RunFixed(1, 0.1f);
    EXPECT_TRUE(figure.ActiveSelf());
    lv.Find("Player").transform.SetPosition({0, 1, 8.5f});
    lv.Step();
    EXPECT_FALSE(figure.ActiveSelf());
}

}  // namespace
}  // namespace lt::test::equip

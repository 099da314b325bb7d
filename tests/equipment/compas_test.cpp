// The compass needles: towards the goal, or the charging point at a low battery.
#include <gtest/gtest.h>

#include <cmath>

#include "equipment/compas.h"
#include "equipment/equipment_fixture.h"

namespace lt::test::equip {
namespace {

float AngleGap(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::fmin(d, 360 - d);
}

// The hero stands at (0, 1, 0); the goal lies 20 ahead (+z), the charging point 10 to the
// right (+x). A needle angle is counter-clockwise on the display, 0 meaning straight ahead.
TEST(EquipmentCompass, PointsAtTheGoalOrAtFifteenAndBelowAtTheChargingPoint) {
    struct Case {
        float charge;
        float heroYaw;
        const char* pointsAt;
        float rot;
    };
    const Case cases[] = {
        {100, 0, "Goal", 360},       // ahead
        {15.001f, 0, "Goal", 360},
        {15, 0, "Charger", 270},     // a quarter turn clockwise: to the right
        {3, 0, "Charger", 270},
        {-0.01f, 0, "Charger", 270},
        {100, 90, "Goal", 450},      // facing the charger: the goal is to the left
        {15, 90, "Charger", 360},
        {15, 180, "Charger", 450},   // facing away from the goal: the charger is to the left
    };
    LevelHost lv = EquipmentLevel();
    lv.Frame();
    lv.Press("Canvas/PanelButton");
    lv.Press("Canvas/Panel/CompassButton");
    Compas& compass = lv.Get<Compas>("Canvas/Panel/Compass");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.charge) + " facing " + std::to_string(c.heroYaw));
        Inv(lv).Betere = c.charge;
        lv.Find("Player").transform.SetEulerAngles({0, c.heroYaw, 0});
        lv.Frame();
        ASSERT_NE(compass.now.Get(), nullptr);
        EXPECT_EQ(compass.now->name, c.pointsAt);
        EXPECT_NEAR(compass.Rot, c.rot, 0.01f);
        for (const char* needle : {"Canvas/Panel/Compass/Needle1", "Canvas/Panel/Compass/Needle2"}) {
            const Vec3 e = lv.Find(needle).transform.LocalEulerAngles();
            EXPECT_LT(AngleGap(e.z, c.rot), 0.01f) << needle;
            EXPECT_LT(AngleGap(e.x, 0) + AngleGap(e.y, 0), 0.01f) << needle;
        }
        // Pust looks from the pointed-at object towards the hero.
        const Vec3 along = lv.Find("Player").transform.Position() - compass.now->transform.Position();
        EXPECT_GT(Dot(lv.Find("Pust").transform.Forward(), along.Normalized()), 0.9999f);
    }
}

}  // namespace
}  // namespace lt::test::equip

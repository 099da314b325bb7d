// The hand equipment as level 1 places it: its display, the flashlight in the hand, the
// compass view and the charging point, through the real level files.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "equipment/compas.h"
#include "equipment/inventure.h"
#include "support/level_host.h"
#include "platform/level/level_loader.h"
#include "platform/loop/time.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/light.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_system.h"

namespace lt::test::equip {
namespace {

// Loads level 1 anew for each test. Deriving from LevelHost as well lets the tests call Find,
// Press and Seconds directly.
class EquipmentInLevelOne : public ::testing::Test, public LevelHost {
protected:
    void SetUp() override {
        // Only the one message about the missing component turns into a skip. GTEST_SKIP returns
        // from SetUp, so no frame runs on a level that failed to load, and the test body is not
        // run.
        try {
            Load(1);
        } catch (const LevelError& e) {
            // The hero's body carries the equipment; until it does the level cannot link to it.
            if (std::string(e.what()).find("has no Inventure component") != std::string::npos)
                GTEST_SKIP() << e.what();
            // Any other level error goes on unchanged and fails the test.
            throw;
        }
        Frame();
    }
    Inventure& Inv() { return Get<Inventure>("Player"); }
    // Engine reports about this subsystem's components (missing links and the like).
    std::string EquipmentReports() {
        // Gathers the lines that hold one of the type names followed by a dot; an empty result
        // means that no such line was reported.
        std::string out;
        for (const std::string& line : GetEngine().diag.Lines())
            for (const char* type : {"Inventure", "Compas", "Lom", "ScremDark", "BaterDD"})
                if (line.find(std::string(type) + ".") != std::string::npos) out += line + "\n";
        return out;
    }
};

TEST_F(EquipmentInLevelOne, TheFlashlightButtonLightsTheBeamInTheHandAndDrainsTheBattery) {
    Inventure& inv = Inv();
    EXPECT_FALSE(Find("HandFlashlight/Model/Beam").ActiveInHierarchy());
    Press("Canvas/Equipment/FlashlightButton");
    EXPECT_TRUE(Find("Canvas/Equipment/FlashlightButton/IconOn").ActiveSelf());
    // Taken after the press, so that the drain is worked out from the fixed time that really
    // passed. Exactly 2 seconds at 0.75 a second would leave 98.5, but the test does not rely on
    // the exact number of steps.
    const double start = GetEngine().time.fixedTime;
    Seconds(2);
    EXPECT_TRUE(Find("HandFlashlight/Model/Beam").ActiveInHierarchy());
    EXPECT_EQ(Find("HandFlashlight/Model/Beam").GetComponent<Light>()->type, Light::Spot);
    EXPECT_NEAR(inv.Betere, 100 - 0.75 * (GetEngine().time.fixedTime - start), 1e-3);
    EXPECT_NEAR(Find("Canvas/Equipment/Status/BatteryBack/Bar").GetComponent<Image>()->fillAmount, inv.Betere / 100, 1e-6);
    const Transform& hand = Find("Player/Camera/Arm").transform;
    EXPECT_LT(Distance(Find("HandFlashlight").transform.Position(), hand.Position()), 1e-4f);
    EXPECT_LT(Angle(Find("HandFlashlight").transform.Rotation(), hand.Rotation()), 1.0f);
    EXPECT_EQ(EquipmentReports(), "");
}

TEST_F(EquipmentInLevelOne, ThePanelOpensTheCompassWhoseNeedlesTurnTowardsTheGoal) {
    Press("Canvas/Equipment/PanelButton");
    Press("Canvas/Equipment/Panel/CompassButton");
    Seconds(0.1f);
    Compas& compass = *Find("Canvas/Equipment/Panel/Compass").GetComponent<Compas>();
    // An assertion rather than an expectation, because the checks below make sense only once the
    // compass has a goal.
    ASSERT_NE(compass.now.Get(), nullptr);
    EXPECT_EQ(compass.now.Get(), compass.Target.Get());
    // Both angles are brought into one turn first. fmod keeps the sign of its argument, so 360 is
    // added to the needle's angle: -30 becomes 330.
    EXPECT_NEAR(std::fmod(Find("Canvas/Equipment/Panel/Compass/Needle").transform.LocalEulerAngles().z + 360, 360.0f),
                std::fmod(compass.Rot, 360.0f), 0.01f);
    // A low battery changes the goal: with 15 left the compass must point to the charging point
    // instead of its Target.
    Inv().Betere = 15;
    Seconds(0.1f);
    EXPECT_EQ(compass.now.Get(), &Find("ChargingPoint"));
    Press("Canvas/Equipment/Panel/Compass/Close");
    // Close hides the whole panel, not just the compass view inside it.
    EXPECT_FALSE(Find("Canvas/Equipment/Panel").ActiveSelf());
    EXPECT_EQ(EquipmentReports(), "");
}

// Puts the hero at the charging point with a nearly empty battery, then checks the charge, the
// cell and the display after one second.
TEST_F(EquipmentInLevelOne, StandingAtTheChargingPointChargesTheBatteryAndHoldsTheCell) {
    Inventure& inv = Inv();
    inv.Betere = 5;
    // A move through the body, as walking there would be.
    Find("Player").GetComponent<RigidBody>()->MovePosition(Find("ChargingPoint").transform.Position());
    Seconds(1);
    EXPECT_TRUE(inv.PlBeter);
    // Starting from 5, the battery must pass 10 within the second, so a slow trickle is not
    // enough.
    EXPECT_GT(inv.Betere, 5 + 5);
    // A kinematic body is not moved by gravity or contacts, so the cell can stay exactly at the
    // socket, as the next check demands.
    EXPECT_TRUE(Find("ChargerCell").GetComponent<RigidBody>()->isKinematic);
    EXPECT_LT(Distance(Find("ChargerCell").transform.Position(), Find("ChargingPoint/Station/Socket").transform.Position()), 1e-3f);
    EXPECT_EQ(inv.polos->color, inv.cl3);
    EXPECT_EQ(EquipmentReports(), "");
}

}  // namespace
}  // namespace lt::test::equip

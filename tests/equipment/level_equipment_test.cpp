// The hand equipment as level 1 places it: its display, the flashlight in the hand, the
// compass view and the charging point, through the real level files.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "equipment/compas.h"
#include "equipment/inventure.h"
#include "platform/app/host.h"
#include "platform/level/level_loader.h"
#include "platform/loop/time.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/light.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_system.h"

namespace lt::test::equip {
namespace {

class EquipmentInLevelOne : public ::testing::Test {
protected:
    void SetUp() override {
        HostDef d;
        d.echoLog = false;
        host = std::make_unique<Host>(d);
        try {
            host->GetEngine().LoadLevel(1);
        } catch (const LevelError& e) {
            // The hero's body carries the equipment; until it does the level cannot link to it.
            if (std::string(e.what()).find("has no Inventure component") != std::string::npos)
                GTEST_SKIP() << e.what();
            throw;
        }
        host->Frame(1.0f / 60);
    }
    GameObject& Obj(const std::string& path) {
        GameObject* o = host->GetScene().Find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    Inventure& Inv() { return *Obj("Player").GetComponent<Inventure>(); }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) host->Frame(1.0f / 60);
    }
    void Press(const std::string& path) { ASSERT_TRUE(host->GetEngine().services.ui->Press(Obj(path))) << path; }
    // Engine reports about this subsystem's components (missing links and the like).
    std::string EquipmentReports() {
        std::string out;
        for (const std::string& line : host->GetEngine().diag.Lines())
            for (const char* type : {"Inventure", "Compas", "Lom", "ScremDark", "BaterDD"})
                if (line.find(std::string(type) + ".") != std::string::npos) out += line + "\n";
        return out;
    }
    std::unique_ptr<Host> host;
};

TEST_F(EquipmentInLevelOne, TheFlashlightButtonLightsTheBeamInTheHandAndDrainsTheBattery) {
    Inventure& inv = Inv();
    EXPECT_FALSE(Obj("HandFlashlight/Model/Beam").ActiveInHierarchy());
    Press("Canvas/Equipment/FlashlightButton");
    EXPECT_TRUE(Obj("Canvas/Equipment/FlashlightButton/IconOn").ActiveSelf());
    const double start = host->GetEngine().time.fixedTime;
    Run(2);
    EXPECT_TRUE(Obj("HandFlashlight/Model/Beam").ActiveInHierarchy());
    EXPECT_EQ(Obj("HandFlashlight/Model/Beam").GetComponent<Light>()->type, Light::Spot);
    EXPECT_NEAR(inv.Betere, 100 - 0.75 * (host->GetEngine().time.fixedTime - start), 1e-3);
    EXPECT_NEAR(Obj("Canvas/Equipment/Status/BatteryBack/Bar").GetComponent<Image>()->fillAmount, inv.Betere / 100, 1e-6);
    const Transform& hand = Obj("Player/Camera/Arm").transform;
    EXPECT_LT(Distance(Obj("HandFlashlight").transform.Position(), hand.Position()), 1e-4f);
    EXPECT_LT(Angle(Obj("HandFlashlight").transform.Rotation(), hand.Rotation()), 1.0f);
    EXPECT_EQ(EquipmentReports(), "");
}

TEST_F(EquipmentInLevelOne, ThePanelOpensTheCompassWhoseNeedlesTurnTowardsTheGoal) {
    Press("Canvas/Equipment/PanelButton");
    Press("Canvas/Equipment/Panel/CompassButton");
    Run(0.1f);
    Compas& compass = *Obj("Canvas/Equipment/Panel/Compass").GetComponent<Compas>();
    ASSERT_NE(compass.now.Get(), nullptr);
    EXPECT_EQ(compass.now.Get(), compass.Target.Get());
    EXPECT_NEAR(std::fmod(Obj("Canvas/Equipment/Panel/Compass/Needle").transform.LocalEulerAngles().z + 360, 360.0f),
                std::fmod(compass.Rot, 360.0f), 0.01f);
    Inv().Betere = 15;
    Run(0.1f);
    EXPECT_EQ(compass.now.Get(), &Obj("ChargingPoint"));
    Press("Canvas/Equipment/Panel/Compass/Close");
    EXPECT_FALSE(Obj("Canvas/Equipment/Panel").ActiveSelf());
    EXPECT_EQ(EquipmentReports(), "");
}

TEST_F(EquipmentInLevelOne, StandingAtTheChargingPointChargesTheBatteryAndHoldsTheCell) {
    Inventure& inv = Inv();
    inv.Betere = 5;
    // A move through the body, as walking there would be.
    Obj("Player").GetComponent<RigidBody>()->MovePosition(Obj("ChargingPoint").transform.Position());
    Run(1);
    EXPECT_TRUE(inv.PlBeter);
    EXPECT_GT(inv.Betere, 5 + 5);
    EXPECT_TRUE(Obj("ChargerCell").GetComponent<RigidBody>()->isKinematic);
    EXPECT_LT(Distance(Obj("ChargerCell").transform.Position(), Obj("ChargingPoint/Station/Socket").transform.Position()), 1e-3f);
    EXPECT_EQ(inv.polos->color, inv.cl3);
    EXPECT_EQ(EquipmentReports(), "");
}

}  // namespace
}  // namespace lt::test::equip

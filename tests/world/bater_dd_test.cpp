// The charging point: the hero walking in and out of its trigger volume, through physics.
#include <gtest/gtest.h>

#include "equipment/equipment_fixture.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/image.h"

namespace lt::test::equip {
namespace {

// The charging point's volume is a 2 m box around (10, 1, 0); its prop "Cell" falls freely
// until the hero arrives, then sits at the socket (10, 1.5, 0), turned 45 degrees.
TEST(ChargingPoint, ChargesWhileTheHeroIsInsideAndDropsItsPropWhenHeLeaves) {
    LevelHost lv = EquipmentLevel();
    lv.Frame();
    lv.Step();  // the hero walks in after the level has started
    Inventure& inv = Inv(lv);
    inv.Betere = 10;
    RigidBody& cell = lv.Get<RigidBody>("Cell");
    Transform& hero = lv.Find("Player").transform;

    hero.SetPosition({10, 1, 0});
    ASSERT_TRUE(lv.RunUntil([&] { return inv.PlBeter; }, 0.2, 0.02f));
    EXPECT_TRUE(cell.isKinematic);
    EXPECT_FALSE(cell.useGravity);
    const Transform& prop = lv.Find("Cell").transform;
    EXPECT_LT(Distance(prop.Position(), {10, 1.5f, 0}), 1e-4f);
    EXPECT_LT(Angle(prop.Rotation(), Quat::Euler(0, 45, 0)), 0.1f);

    const float before = inv.Betere;
    lv.RunFixed(1, 0.1f);
    EXPECT_NEAR(inv.Betere, before + 20, 0.5f);  // PlasBeter 20 per second
    EXPECT_TRUE(inv.PlBeter);
    EXPECT_TRUE(SameColour(lv.Get<Image>("Canvas/Battery/Bar").color, kCharging));
    EXPECT_LT(Distance(prop.Position(), {10, 1.5f, 0}), 1e-4f);  // held while kinematic

    hero.SetPosition({0, 1, 0});
    ASSERT_TRUE(lv.RunUntil([&] { return !inv.PlBeter; }, 0.2, 0.02f));
    EXPECT_FALSE(cell.isKinematic);
    EXPECT_TRUE(cell.useGravity);
    const float charged = inv.Betere;
    lv.RunFixed(0.5, 0.1f);
    EXPECT_FLOAT_EQ(inv.Betere, charged);  // the flashlight is not in hand: no drain
    EXPECT_TRUE(SameColour(lv.Get<Image>("Canvas/Battery/Bar").color, kDraining));
    EXPECT_LT(prop.Position().y, 1.5f - 0.5f);  // dropped from the socket
}

TEST(ChargingPoint, IgnoresBodiesNotTaggedPlayer) {
    LevelHost lv = EquipmentLevel();
    lv.Frame();
    lv.Step();
    GameObject& hero = lv.Find("Player");
    hero.tag = "Untagged";
    hero.transform.SetPosition({10, 1, 0});
    lv.RunFixed(0.5, 0.1f);
    ASSERT_GT(lv.GetEngine().services.physicsWorld->TriggerPairCount(), 0u);  // it is inside the volume
    EXPECT_FALSE(Inv(lv).PlBeter);
    EXPECT_FALSE(lv.Get<RigidBody>("Cell").isKinematic);
    EXPECT_LT(lv.Find("Cell").transform.Position().y, 3);  // still falling
}

}  // namespace
}  // namespace lt::test::equip

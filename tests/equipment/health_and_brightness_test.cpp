// The equipment's own health (the death call, God, Damag) and the brightness buttons with
// their stored intensities.
#include <gtest/gtest.h>

#include <filesystem>

#include "equipment/equipment_fixture.h"
#include "hero/player_move_controller.h"
#include "persistence/keys.h"
#include "platform/render/light.h"
#include "platform/store/store.h"
#include "platform/ui/image.h"

namespace lt::test::equip {
namespace {

// Reads the death screen's own flag, which the tests below take as the sign that the death call
// was made.
bool DeathShown(LevelHost& lv) { return lv.ActiveSelf("Canvas/Death"); }

TEST(EquipmentHealth, TheBarShowsHealsAndZeroOrLessCallsTheDeathHandler) {
    struct Case {
        float heals;
        bool dies;
    };
    const Case cases[] = {{100, false}, {0.5f, false}, {0, true}, {-20, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heals);
        LevelHost lv = EquipmentLevel();
        lv.Frame();
        Inventure& inv = Inv(lv);
        inv.Heals = c.heals;
        lv.Frame();
        EXPECT_FLOAT_EQ(lv.Get<Image>("Canvas/HandHealth").fillAmount, c.heals / 100);
        EXPECT_EQ(DeathShown(lv), c.dies);
        EXPECT_EQ(lv.Get<PlayerMoveController>("Body").sp == 0, c.dies);
        // Died reads the other way round from its name here: it is true while the death call is
        // still armed and false once the call has been made.
        EXPECT_EQ(inv.Died, !c.dies);
    }
}

// Follows Heals through one life and the next: 100 - 35 = 65, then 65 - 65 = 0 makes the call, a
// further 30 leaves -30, and God brings back 100 and arms the call again.
TEST(EquipmentHealth, TheDeathCallIsMadeOnceUntilGodRearmsIt) {
    LevelHost lv = EquipmentLevel();
    lv.Frame();
    Inventure& inv = Inv(lv);
    inv.Damag(35);
    EXPECT_FLOAT_EQ(inv.Heals, 65);
    inv.Damag(65);
    lv.Frame();
    ASSERT_TRUE(DeathShown(lv));

    // Hidden again by hand: nothing brings it back while the call is disarmed.
    lv.Find("Canvas/Death").SetActive(false);
    // Damage still counts after death, taking Heals from 0 to -30, yet a value below zero makes no
    // second call.
    inv.Damag(30);
    lv.RunFixed(1, 0.1f);
    EXPECT_FALSE(DeathShown(lv));
    EXPECT_FLOAT_EQ(inv.Heals, -30);

    // God changes Heals and Died at once, so both are checked before a frame; the bar is checked
    // after one.
    LevelHost::Call(inv, "God");
    EXPECT_FLOAT_EQ(inv.Heals, 100);
    EXPECT_TRUE(inv.Died);
    lv.Frame();
    EXPECT_FLOAT_EQ(lv.Get<Image>("Canvas/HandHealth").fillAmount, 1);
    EXPECT_FALSE(DeathShown(lv));
    inv.Damag(-10);  // no bound either way
    EXPECT_FLOAT_EQ(inv.Heals, 110);
    // Takes exactly the 110 that is left, reaching 0 again, to show that the call really was armed
    // anew.
    inv.Damag(110);
    lv.Frame();
    EXPECT_TRUE(DeathShown(lv));
}

// Gives each test a store directory named after itself, so tests of this fixture do not read each
// other's values. It is cleared before the test as well as after, because a run that broke off may
// have left files behind.
struct EquipmentBrightness : ::testing::Test {
    std::string data = ::testing::TempDir() + "/lintara_brightness_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name();
    void SetUp() override { std::filesystem::remove_all(data); }
    void TearDown() override { std::filesystem::remove_all(data); }
};

float Beam(LevelHost& lv) { return lv.Get<Light>("HandFlashlight/Model/Beam").intensity; }
float Glow(LevelHost& lv) { return lv.Get<Light>("HandFlashlight/Glow").intensity; }

// The level gives the beam 1.5 and the glow 0.8.
TEST_F(EquipmentBrightness, EachButtonChangesBothLightsAndTheNextRunReadsThemBack) {
    struct Case {
        const char* button;
        float d;
    };
    const Case cases[] = {{"Lig1", -0.3f}, {"Lig2", -0.1f}, {"Lig3", 0.1f}, {"Lig4", 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Without this the second row would start from the intensities the first one stored, 1.2
        // and 0.5, instead of the level's own.
        std::filesystem::remove_all(data);
        {
            // The inner scope destroys this level before the next one opens the same directory, so
            // the values can only pass between them through the stored data.
            LevelHost lv = EquipmentLevel(data);
            lv.Frame();
            lv.Press(std::string("Canvas/") + c.button);
            EXPECT_FLOAT_EQ(Beam(lv), 1.5f + c.d);
            EXPECT_FLOAT_EQ(Glow(lv), 0.8f + c.d);
            EXPECT_FLOAT_EQ(Inv(lv).ffn, 1.5f + c.d);
            EXPECT_FLOAT_EQ(Inv(lv).lmm, 0.8f + c.d);
            lv.Frame();
        }
        LevelHost next = EquipmentLevel(data);
        // Read before the new level's first frame, so these are the values the earlier run stored,
        // not ones written back by this run.
        EXPECT_FLOAT_EQ(next.GetEngine().GetStore().GetFloat(keys::kFlashlightIntensity), 1.5f + c.d);
        EXPECT_FLOAT_EQ(next.GetEngine().GetStore().GetFloat(keys::kHeadLampIntensity), 0.8f + c.d);
        next.Frame();
        EXPECT_FLOAT_EQ(Beam(next), 1.5f + c.d);
        EXPECT_FLOAT_EQ(Glow(next), 0.8f + c.d);
        EXPECT_FLOAT_EQ(Inv(next).ffn, 1.5f + c.d);
        EXPECT_FLOAT_EQ(Inv(next).lmm, 0.8f + c.d);
    }
}

// Eight presses of -0.3 take off 2.4, which leaves -0.9 for the beam and -1.6 for the glow, in the
// lights and in the store alike. The comparison is a near one because repeated float steps gather
// rounding errors.
TEST_F(EquipmentBrightness, DimmingHasNoLowerBound) {
    LevelHost lv = EquipmentLevel();
    lv.Frame();
    for (int i = 0; i < 8; ++i) lv.Press("Canvas/Lig1");
    EXPECT_NEAR(Beam(lv), 1.5f - 2.4f, 1e-5);
    EXPECT_NEAR(Glow(lv), 0.8f - 2.4f, 1e-5);
    EXPECT_NEAR(lv.GetEngine().GetStore().GetFloat(keys::kFlashlightIntensity), -0.9f, 1e-5);
    EXPECT_NEAR(lv.GetEngine().GetStore().GetFloat(keys::kHeadLampIntensity), -1.6f, 1e-5);
}

// A stored "fn" of 0 counts as nothing stored, whatever "lm" holds.
TEST_F(EquipmentBrightness, StoredValuesApplyOnlyWhenTheStoredBeamIsNotZero) {
    struct Case {
        float fn, lm;
        float beam, glow;
    };
    // The first row ignores a stored 3 because the beam's value is 0. The second applies a glow of
    // 0 because the beam's is not, and the third shows that a negative beam counts as stored.
    const Case cases[] = {{0, 3, 1.5f, 0.8f}, {2.2f, 0, 2.2f, 0}, {-0.4f, 0.6f, -0.4f, 0.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fn);
        LevelHost lv = EquipmentLevel();
        // Written before the first frame, since that frame brings the stored values to the lights.
        lv.GetEngine().GetStore().SetFloat(keys::kFlashlightIntensity, c.fn);
        lv.GetEngine().GetStore().SetFloat(keys::kHeadLampIntensity, c.lm);
        lv.Frame();
        EXPECT_FLOAT_EQ(Beam(lv), c.beam);
        EXPECT_FLOAT_EQ(Glow(lv), c.glow);
        EXPECT_FLOAT_EQ(Inv(lv).ffn, c.beam);
        EXPECT_FLOAT_EQ(Inv(lv).lmm, c.glow);
    }
}

}  // namespace
}  // namespace lt::test::equip

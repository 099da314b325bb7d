// The flashlight battery: drain while in hand, charging, the display's colours, the beam
// and the darkness scare once per discharge.
#include <gtest/gtest.h>

#include "equipment/equipment_fixture.h"
#include "platform/ui/image.h"

namespace lt::test::equip {
namespace {

// Runs the battery through fixed steps and checks four things that must agree after each change:
// the charge in Betere, the colours and fill of the display, the beam, and the scare figure. The
// first test drains a full charge in real step sizes and measures the time, the second checks
// single steps around the limits 0 and 100, and the third goes through discharge, recharge and a
// second discharge. ScrimActiv carries the scare's state between discharges: it is true while the
// scare is armed and false once it has been shown.
TEST(EquipmentBattery, AFullChargeGivesFourHundredThirdsSecondsOfLightThenTheBeamGoesOutAndTheScareShowsOnce) {
    LevelHost lv = EquipmentLevel();
    lv.Frame();
    Inventure& inv = Inv(lv);
    Image& bar = lv.Get<Image>("Canvas/Battery/Bar");
    Image& icon = lv.Get<Image>("Canvas/Battery");
    lv.Press("Canvas/FlashlightButton");
    const double lit = lv.FixedTime();

    // Stops just short of empty, to show that the display, beam and scare have not changed early.
    // The limit of 140 leaves room above the 133.3 s that a full charge lasts.
    ASSERT_TRUE(lv.RunUntil([&] { return inv.Betere < 0.2f; }, 140, 0.02f));
    // Drain is 0.75 a second, so 99.8 units take about 133.07 s; the tolerance covers one fixed
    // step of 0.02 s.
    EXPECT_NEAR(lv.FixedTime() - lit, (100 - 0.2) / 0.75, 0.03);
    EXPECT_TRUE(SameColour(bar.color, kDraining));
    EXPECT_TRUE(SameColour(icon.color, kDraining));
    EXPECT_NEAR(bar.fillAmount, inv.Betere / 100, 1e-6);
    EXPECT_TRUE(lv.Shown("HandFlashlight/Model/Beam"));
    EXPECT_FALSE(lv.ActiveSelf("DarkScare/Figure"));
    EXPECT_TRUE(inv.ScrimActiv);

    ASSERT_TRUE(lv.RunUntil([&] { return inv.Betere <= 0; }, 1, 0.02f));
    EXPECT_NEAR(lv.FixedTime() - lit, 400.0 / 3, 0.03);
    EXPECT_TRUE(SameColour(bar.color, kEmpty));
    EXPECT_TRUE(SameColour(icon.color, kEmpty));
    EXPECT_FALSE(lv.ActiveSelf("HandFlashlight/Model/Beam"));
    EXPECT_TRUE(lv.ActiveSelf("DarkScare/Figure"));
    EXPECT_FALSE(inv.ScrimActiv);

    // No further call: the figure stays where the one call put it, the beam stays off.
    const Vec3 placed = lv.Find("DarkScare/Figure").transform.Position();
    lv.RunFixed(5, 0.1f);
    EXPECT_EQ(lv.Find("DarkScare/Figure").transform.Position(), placed);
    EXPECT_TRUE(lv.ActiveSelf("DarkScare/Figure"));
    EXPECT_FALSE(lv.ActiveSelf("HandFlashlight/Model/Beam"));
    EXPECT_LT(inv.Betere, 0);
    // One step takes 0.75 * 0.02 = 0.015, so the last step from above 0 cannot land lower than
    // -0.015; the extra 1e-5 allows for float rounding.
    EXPECT_GT(inv.Betere, -0.75f * 0.02f - 1e-5f);  // draining stops one step below 0
}

// One fixed step from a given state; the beam starts in the opposite state to the expected one.
TEST(EquipmentBattery, OneStepColoursTheDisplayAndSetsTheBeamByChargeAndCharging) {
    struct Case {
        const char* what;
        bool charging;
        float drain;
        float before;
        Color colour;
        bool beam;
        float after;
    };
    // Charging adds 20 a second, so 0.4 in one step. It outweighs the drain rather than being
    // summed with it: 30 becomes 30.4 even with a drain of 0.75. The limit is checked before
    // adding, so 100 becomes 100.4 but 100.2 stays. The colour follows the charge after adding: -5
    // reaches -4.6 and shows empty, -0.1 reaches 0.3 and shows charging.
    const float s = 0.02f, charge = 20 * s;
    const Case cases[] = {
        {"idle with charge left", false, 0, 40, kDraining, true, 40},
        {"draining", false, 0.75f, 40, kDraining, true, 40 - 0.75f * s},
        {"drained empty in this step", false, 0.75f, 0.01f, kEmpty, false, 0.01f - 0.75f * s},
        {"exactly empty, idle: drain branch, then empty", false, 0, 0, kEmpty, false, 0},
        {"below empty: nothing drains", false, 0.75f, -0.005f, kEmpty, false, -0.005f},
        {"charging", true, 0.75f, 30, kCharging, true, 30 + charge},
        {"charging at exactly full passes 100", true, 0, 100, kCharging, true, 100 + charge},
        {"charging above full stops", true, 0, 100.2f, kCharging, true, 100.2f},
        {"charging from far below stays empty", true, 0, -5, kEmpty, false, -5 + charge},
        {"charging from just below empty", true, 0, -0.1f, kCharging, true, -0.1f + charge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelHost lv = EquipmentLevel();
        lv.Frame();
        Inventure& inv = Inv(lv);
        inv.PlBeter = c.charging;
        inv.SpedBeter = c.drain;
        inv.Betere = c.before;
        lv.Find("HandFlashlight/Model/Beam").SetActive(!c.beam);
        lv.Step();
        EXPECT_NEAR(inv.Betere, c.after, 1e-5);
        EXPECT_TRUE(SameColour(lv.Get<Image>("Canvas/Battery/Bar").color, c.colour));
        EXPECT_TRUE(SameColour(lv.Get<Image>("Canvas/Battery").color, c.colour));
        EXPECT_EQ(lv.ActiveSelf("HandFlashlight/Model/Beam"), c.beam);
        // The fill is the plain quotient, not clamped to 0..1: a charge of -4.6 gives -0.046 and
        // 100.4 gives 1.004.
        EXPECT_NEAR(lv.Get<Image>("Canvas/Battery/Bar").fillAmount, c.after / 100, 1e-6);
    }
}

// Empty once (scare shown and hidden again), recharge to a level, leave, run empty again.
TEST(EquipmentBattery, ARechargeMustReachFiftyToArmTheScareAgain) {
    struct Case {
        float rechargeTo;
        bool secondScare;
    };
    // 45 and 50 enclose the arming level closely: a charging step adds 0.4, so the 45 case stops
    // below about 45.4 and the 50 case at 50 or just above.
    const Case cases[] = {{20, false}, {45, false}, {50, true}, {100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rechargeTo);
        LevelHost lv = EquipmentLevel();
        lv.Frame();
        Inventure& inv = Inv(lv);
        lv.Press("Canvas/FlashlightButton");
        lv.Step();  // a full battery arms the scare
        // Shortens the first discharge to about 0.67 s; the step before it has to run at full
        // charge, or the scare would not be armed.
        inv.Betere = 0.5f;
        ASSERT_TRUE(lv.RunUntil([&] { return inv.Betere <= 0; }, 2, 0.02f));
        ASSERT_TRUE(lv.ActiveSelf("DarkScare/Figure"));
        // Hidden by hand, so that an active figure at the end can only come from a second scare.
        lv.Find("DarkScare/Figure").SetActive(false);

        inv.PlBeter = true;
        ASSERT_TRUE(lv.RunUntil([&] { return inv.Betere >= c.rechargeTo; }, 10, 0.02f));
        EXPECT_TRUE(SameColour(lv.Get<Image>("Canvas/Battery/Bar").color, kCharging));
        // The flashlight is still on, so the next step drains again and the display leaves the
        // charging colour.
        inv.PlBeter = false;
        lv.Step();
        EXPECT_TRUE(SameColour(lv.Get<Image>("Canvas/Battery/Bar").color, kDraining));

        // The longest case starts near 100.4 and needs about 134 s, inside the limit of 140. No
        // time is measured here, so the coarser 0.1 is enough.
        ASSERT_TRUE(lv.RunUntil([&] { return inv.Betere <= 0; }, 140, 0.1f));
        EXPECT_EQ(lv.ActiveSelf("DarkScare/Figure"), c.secondScare);
        EXPECT_FALSE(lv.ActiveSelf("HandFlashlight/Model/Beam"));
    }
}

}  // namespace
}  // namespace lt::test::equip

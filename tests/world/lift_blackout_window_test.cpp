// The elevator's blackout as a player's window shows it, on the real level 1 reached by the
// descent from the main menu's new game: the cabin lit in dark red, and the floor
// indicator's red "X" where the number was.
#include <gtest/gtest.h>

#include <algorithm>

#include "persistence/keys.h"
#include "world/lift_scr.h"
#include "world/window_shot.h"

namespace lt::test::world {
namespace {

// The open view between the buttons, the bars and the joysticks, and the indicator's box
// (top middle), in pixels of a 1280 x 720 window.
constexpr Area kView{400, 200, 780, 370};
constexpr Area kIndicator{570, 92, 710, 188};

bool Red(int r, int g, int b) { return r > 200 && g < 70 && b < 70; }          // the blackout's (255, 34, 34)
bool Orange(int r, int g, int b) { return r > 170 && g > 70 && g < 130 && b < 70; }  // the floor number's (206, 94, 34)
bool DarkRed(int r, int g, int b) { return r >= 14 && r > 2 * g && r > 2 * b; }

// Where the indicator's red glyph lies, and whether it is crossed: red at the middle of
// its box and near each corner, none at the middle of its top and left edges.
bool IsX(const Bitmap& shot) {
    Area box{kIndicator.x1, kIndicator.y1, kIndicator.x0, kIndicator.y0};
    auto red = [&](int x, int y) {
        const std::uint8_t* p = &shot.rgba[(static_cast<std::size_t>(y) * shot.width + x) * 4];
        return Red(p[0], p[1], p[2]);
    };
    for (int y = kIndicator.y0; y < kIndicator.y1; ++y)
        for (int x = kIndicator.x0; x < kIndicator.x1; ++x)
            if (red(x, y)) box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x + 1), std::max(box.y1, y + 1)};
    if (box.x1 - box.x0 < 20 || box.y1 - box.y0 < 30) return false;  // too small to read on a phone
    auto near = [&](int x, int y) {
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (red(std::clamp(x + dx, box.x0, box.x1 - 1), std::clamp(y + dy, box.y0, box.y1 - 1))) return true;
        return false;
    };
    const int cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
    return near(cx, cy) && near(box.x0 + 2, box.y0 + 2) && near(box.x1 - 3, box.y0 + 2) && near(box.x0 + 2, box.y1 - 3) &&
           near(box.x1 - 3, box.y1 - 3) && !red(cx, box.y0 + 1) && !red(box.x0 + 1, cy);
}

TEST(LiftBlackoutWindow, TheCabinTurnsDarkRedAndTheIndicatorShowsARedX) {
    auto host = WindowHost();
    if (!host) GTEST_SKIP() << "no window here";
    host->GetStore().SetString(keys::kPrivacyPolicy, "Yes");
    host->GetStore().SetString(keys::kLanguage, "EN");
    host->Script("tests/world/scripts/level1_descent.txt");
    host->Load(0);
    Blindfold blind;
    auto lift = [&]() -> LiftScr* {
        GameObject* cabin = host->GetApp().LevelIndex() == 1 ? host->TryFind("Lift") : nullptr;
        return cabin ? cabin->GetComponent<LiftScr>() : nullptr;
    };
    auto until = [&](auto done, double seconds) {
        return host->RunUntil(
            [&] {
                blind.Apply(*host);
                return lift() && done(*lift());
            },
            seconds);
    };

    // Lit: the doors have just shut behind the hero, the ride begins.
    ASSERT_TRUE(until([](LiftScr& l) { return !l.ddr1 && !l.ddr2; }, 40)) << "the hero never shut himself in";
    blind.Remove(*host);
    const Bitmap lit = Shoot(*host, "lift_lit");
    ASSERT_FALSE(lit.Empty());
    // The blackout, well after the spiders came and before it ends.
    ASSERT_TRUE(until([](LiftScr& l) { return l.punkt1 && l.het && l.timeLightOff < 2.5f; }, 15)) << "no blackout";
    blind.Remove(*host);
    const Bitmap dark = Shoot(*host, "lift_blackout");
    ASSERT_FALSE(dark.Empty());
    ASSERT_EQ(dark.width, 1280);

    const Mean litMean = MeanColour(lit, kView), darkMean = MeanColour(dark, kView);
    const double darkRed = Share(dark, kView, DarkRed);
    // Before: an ordinary lit cabin, no red about it, and the floor number in orange.
    EXPECT_LT(Share(lit, kView, DarkRed), 0.1) << "mean " << litMean.r << " " << litMean.g << " " << litMean.b;
    EXPECT_GT(Share(lit, kIndicator, Orange), 0.03);
    EXPECT_EQ(Share(lit, kIndicator, Red), 0);
    // During: most of the view is dark red, bright enough to tell, and the number is a red X.
    EXPECT_GT(darkRed, 0.6) << "mean " << darkMean.r << " " << darkMean.g << " " << darkMean.b;
    EXPECT_GT(darkMean.r, 2 * std::max(darkMean.g, darkMean.b));
    EXPECT_GT(darkMean.r, 20) << "too dark to tell on a phone";
    EXPECT_LT(darkMean.r, litMean.r) << "the blackout is darker than the lit cabin";
    EXPECT_EQ(Share(dark, kIndicator, Orange), 0);
    EXPECT_TRUE(IsX(dark)) << "no red X in the indicator";
}

}  // namespace
}  // namespace lt::test::world

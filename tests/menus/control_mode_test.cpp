// Control mode, joystick look and the hints of level 1's settings, on the real level.
#include <optional>

#include "hero/player_move_controller.h"
#include "menus/main_menu.h"
#include "menus/brightness_hint.h"
#include "menus/color_jost.h"
#include "menus/menu_game.h"
#include "persistence/keys.h"
#include "platform/app/script.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace lt::test {
namespace {

void ExpectVec(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-6);
    EXPECT_NEAR(got.y, want.y, 1e-6);
}

struct ModeCase {
    const char* name;
    // Empty means the key is never written, which is a different start from a stored 0 even though
    // both must end in mode 0.
    std::optional<int> stored;
    int mode;
    Vec2 anchorMin, anchorMax, offsetMin, offsetMax;
    bool image;
    float lookSpeed;  // sensitivity 55 (the bar at 0.4375)
};

// Gives each case its own readable test name. GoogleTest accepts only letters, digits and
// underscores there, and no duplicates, so the names in kModes must keep to that.
std::string Named(const ::testing::TestParamInfo<ModeCase>& info) { return info.param.name; }

// Any stored value other than 0 counts as mode 1, which the 7 checks. Mode 0 stretches the area
// over its whole parent; mode 1 keeps it to a box at the lower right.
const ModeCase kModes[] = {
    {"NothingStored", std::nullopt, 0, {0, 0}, {1, 1}, {0, 0}, {1, 1}, false, 460},
    {"Stored0", 0, 0, {0, 0}, {1, 1}, {0, 0}, {1, 1}, false, 460},
    {"Stored1", 1, 1, {0.6532831f, 0.01677149f}, {0.9696416f, 0.5756143f}, {-0.5f, -0.5f}, {-0.5f, -1.5f}, true, 140},
    {"StoredOtherNonZero", 7, 1, {0.6532831f, 0.01677149f}, {0.9696416f, 0.5756143f}, {-0.5f, -0.5f}, {-0.5f, -1.5f}, true, 140},
};

class ControlModeStart : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ControlModeStart, LaysTheLookAreaOutAndSetsTheLookSpeed) {
    const ModeCase& c = GetParam();
    LevelHost game;
    // The settings go into the store before Load, because the level takes them up as it starts.
    game.GetStore().SetFloat(keys::kSensitivity, 54.2f);
    if (c.stored) game.GetStore().SetInt(keys::kControlMode, *c.stored);
    game.Load(1);
    game.Frames();
    const ColorJost& cj = game.Get<ColorJost>("Canvas/Hud/LookArea");
    const Rect& area = game.Get<Rect>("Canvas/Hud/LookArea");
    ExpectVec(area.AnchorMin(), c.anchorMin);
    ExpectVec(area.AnchorMax(), c.anchorMax);
    // The offsets as laid out, then centred by the anchored position (0, 0).
    ExpectVec(area.SizeDelta(), {c.offsetMax.x - c.offsetMin.x, c.offsetMax.y - c.offsetMin.y});
    ExpectVec(area.AnchoredPosition(), {0, 0});
    EXPECT_EQ(game.Get<Image>("Canvas/Hud/LookArea/Box").enabled, c.image);
    // The two ColorJost fields are complements, while MenuGame's cntrla holds the mode itself
    // despite sharing a name with the inverted one. In mode 1 they read 1, 0 and 1.
    EXPECT_EQ(cj.cntrla2, c.mode);
    EXPECT_EQ(cj.cntrla, 1 - c.mode);
    EXPECT_EQ(game.Get<MenuGame>("Canvas/Menu").cntrla, c.mode);
    game.Frames();
    EXPECT_NEAR(game.Get<PlayerMoveController>("Player").speedContinuousLook, c.lookSpeed, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Modes, ControlModeStart, ::testing::ValuesIn(kModes), Named);

TEST(ColorJost, SwitchingTwiceReturnsAndAKeptSwitchStartsTheNextLevelInTheOtherMode) {
    LevelHost game;
    game.Load(1);
    game.Frames();
    ColorJost& cj = game.Get<ColorJost>("Canvas/Hud/LookArea");
    cj.Contr();
    EXPECT_EQ(cj.cntrla2, 1);
    cj.Contr();
    EXPECT_EQ(cj.cntrla2, 0);
    // Nothing was stored, so the level began in mode 0; this third switch leaves it in mode 1 for
    // Save to write.
    cj.Contr();
    game.Get<Slider>("Canvas/Menu/Panel/Settings/PageB1/Red").SetValue(0.25f);
    cj.Save();
    game.Frames();
    EXPECT_EQ(game.GetStore().GetInt(keys::kControlMode), 1);
    EXPECT_EQ(game.GetStore().GetInt(keys::kJoystickSaved), 1);
    EXPECT_NE(game.Get<Image>("Canvas/Hud/LeftStick").color.r, 0.25f) << "bl is off: the colour waits for the next start";
    // The second load keeps the host's store but builds the level anew, so the components are
    // fetched again instead of going through cj.
    game.Load(1);
    game.Frames();
    EXPECT_EQ(game.Get<ColorJost>("Canvas/Hud/LookArea").cntrla2, 1);
    EXPECT_FLOAT_EQ(game.Get<Slider>("Canvas/Menu/Panel/Settings/PageB1/Red").Value(), 0.25f);
    EXPECT_FLOAT_EQ(game.Get<Image>("Canvas/Hud/LeftStick").color.r, 0.25f);
    EXPECT_FLOAT_EQ(game.Get<Image>("Canvas/Hud/RightStick").color.r, 0.25f);
}

TEST(ColorJost, WithLivePreviewTheSizeSliderSizesBothJoysticks) {
    for (float value : {0.0f, 1.0f}) {
        LevelHost game;
        game.Load(1);
        game.Frames();
        // With bl on, a slider acts at once; the colour in the test above, with bl off, had to
        // wait for the next start.
        game.Get<ColorJost>("Canvas/Hud/LookArea").bl = true;
        game.Get<Slider>("Canvas/Menu/Panel/Settings/PageB1/Size").SetValue(value);
        game.Frames();
        // The slider's ends give the extremes: 0 makes a side of 10 and 1 a side of 70.
        const float side = value * 60 + 10;
        ExpectVec(game.Get<Rect>("Canvas/Hud/LeftStick").SizeDelta(), {side, side});
        ExpectVec(game.Get<Rect>("Canvas/Hud/RightStick").SizeDelta(), {side, side});
    }
}

// In mode 1 a finger in the lower-right box looks; one outside it (top middle) does not.
TEST(ColorJost, InModeOneOnlyTheBoxLooks) {
    struct Case {
        const char* name;
        int mode;
        const char* down;  // "x y" in pixels of a 1280 x 720 screen, origin bottom-left
        const char* move;
        bool looks;
    };
    // Taken over a 1280 x 720 screen, the mode 1 anchors span about x 836 to 1241 and y 12 to 414.
    // So 1000 250 falls inside, and 640 600 is outside on both axes.
    const Case cases[] = {
        {"mode 1, in the box", 1, "1000 250", "1100 250", true},
        {"mode 1, above the box", 1, "640 600", "740 600", false},
        {"mode 0, anywhere", 0, "640 600", "740 600", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelHost game;
        game.GetStore().SetInt(keys::kControlMode, c.mode);
        game.Load(1);
        game.Frames();
        // The finger goes down and then slides 100 pixels to the right. It is never lifted, so the
        // stick must still hold it when the checks run.
        game.GetHost().SetScript(ParseScript(std::string("0 touch down ") + c.down + " 3\n0.05 touch move " + c.move + " 3\n", "look.script"));
        game.Frames(6);
        const Joystick& stick = game.Get<Joystick>("Canvas/Hud/RightStick");
        // Both must agree with the case: a touch outside the box is not merely without effect, the
        // stick does not take the finger at all.
        EXPECT_EQ(stick.HasFinger(), c.looks);
        EXPECT_EQ(stick.Vector().x > 0.1f, c.looks);
    }
}

TEST(InfoCthoEstSvet, TheHintShowsOnceUntilTheMainMenuReArmsIt) {
    LevelHost game;
    game.Load(1);
    game.Frames();
    game.Press("Canvas/Menu/MenuButton");
    game.Frames();
    const std::string hint = "Canvas/Menu/Panel/BrightnessHint/Box";
    game.Press("Canvas/Menu/Panel/Bar/Settings");
    game.Frames();
    EXPECT_TRUE(game.Shown(hint));
    EXPECT_EQ(game.GetStore().GetInt(keys::kBrightnessHintShown), 1);
    game.Press(hint + "/Ok");
    EXPECT_FALSE(game.Shown(hint));
    // Despite its name, Off() is what brings the box up when the hint is armed, as the last step
    // of this test shows. Here the hint has been seen already, so it stays hidden.
    game.Get<InfoCthoEstSvet>("Canvas/Menu/Panel/BrightnessHint").Off();
    EXPECT_FALSE(game.Shown(hint)) << "once per ge";

    game.Load(1);  // a game level does not re-arm it
    game.Frames();
    game.Press("Canvas/Menu/MenuButton");
    game.Frames();
    game.Get<InfoCthoEstSvet>("Canvas/Menu/Panel/BrightnessHint").Off();
    EXPECT_FALSE(game.Shown(hint));

    game.Load(0);  // the main menu's ObnulNew does
    game.Frames();
    // The stored flag is back to 0, which lets the same steps in level 1 show the hint again.
    EXPECT_EQ(game.GetStore().GetInt(keys::kBrightnessHintShown), 0);
    game.Load(1);
    game.Frames();
    game.Press("Canvas/Menu/MenuButton");
    game.Frames();
    game.Get<InfoCthoEstSvet>("Canvas/Menu/Panel/BrightnessHint").Off();
    EXPECT_TRUE(game.Shown(hint));
}

TEST(Okey, ExplainsTheControlPageInTheStoredLanguageUntilOk) {
    struct Case { const char* code; const char* starts; };
    for (const Case& c : {Case{"RU", "В этом меню"}, Case{"EN", "In this menu"}}) {
        LevelHost game;
        game.GetStore().SetString(keys::kLanguage, c.code);
        game.Load(1);
        game.Frames();
        const std::string page = "Canvas/Menu/Panel/Settings/PageB2";
        // An object is active in the scene only when its parents are too, so the panel and the
        // settings are switched on along with the page.
        for (const std::string& shown : {std::string("Canvas/Menu/Panel"), std::string("Canvas/Menu/Panel/Settings"), page})
            game.Find(shown).SetActive(true);
        game.Frames();
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the text begins with the given words.
        EXPECT_EQ(game.Get<Text>(page + "/Hint/Text").text.rfind(c.starts, 0), 0u) << c.code;
        // Dert() dismisses the hint. The check reads the hint's own active flag, which a closed
        // parent could not turn off, so it proves the hint itself was hidden.
        game.Get<Okey>(page).Dert();
        EXPECT_FALSE(game.Find(page + "/Hint").ActiveSelf());
    }
}

}  // namespace
}  // namespace lt::test

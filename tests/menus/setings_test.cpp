// The main menu's settings panel on the real level 0: what a fresh install starts with,
// the sensitivity kept above 20, the three pages, and the volume bar as the master volume.
#include <optional>

#include "hero/player_move_controller.h"
#include "menus/new_menu.h"
#include "menus/main_menu.h"
#include "menus/setings.h"
#include "platform/app/script.h"
#include "persistence/keys.h"
#include "platform/audio/audio.h"
#include "platform/render/renderer.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/text.h"

namespace lt::test {
namespace {

// Starts the main menu from a chosen store and compares what the settings panel shows with what
// the store, the renderer and the audio hold. Tests with a single starting state use the fixture's
// game through Start; the tables build a new LevelHost for each row, because values stored by one
// row would change how the next one starts. Seeds go in before the level loads, since missing or
// too low values are replaced during the start. After a page change or an edit a frame runs before
// the panel is read.
const std::string kPanel = "Canvas/Settings/Pages/SettingsPanel/";

class SetingsTest : public ::testing::Test {
protected:
    // With no seed the store stays as a fresh install has it, and the defaults come from the start
    // itself.
    void Start(const std::function<void(Store&)>& seed = {}) {
        if (seed) seed(game.GetStore());
        OpenMainMenu(game);
    }
    Setings& Panel() { return game.Get<Setings>("MenuSettings"); }
    std::string Title() { return game.Get<Text>(kPanel + "Title").text; }
    float Bar() { return game.Get<Scrollbar>(kPanel + "SensitivityBar").Value(); }
    std::string Number() { return game.Get<InputField>(kPanel + "SensitivityNumber").text; }
    // One digit for each object, not for each page. The sensitivity page owns both the bar and the
    // number field, so it reads 0110, while the sound page is 1000 and the language page 0001.
    std::string Shown() {
        std::string s;
        for (const char* page : {"SoundPage", "SensitivityBar", "SensitivityNumber", "LanguagePage"})
            s += game.Find(kPanel + page).ActiveSelf() ? '1' : '0';
        return s;
    }
    LevelHost game;
};

TEST_F(SetingsTest, AFreshInstallStartsWithUsableSettings) {
    Start();
    Store& store = game.GetStore();
    // The main menu's first start picks the quality, and the consent panel's first start
    // stores English.
    EXPECT_EQ(store.GetInt(keys::kQuality), NewMenu::kFirstStartQuality);
    EXPECT_EQ(game.GetEngine().services.renderer->QualityIndex(), NewMenu::kFirstStartQuality);
    EXPECT_FLOAT_EQ(store.GetFloat(keys::kSensitivity), 55);
    // The pairs of number and bar expected in these tests lie on one line, bar = (sensitivity -
    // 19.2) / 80: 55 gives 35.8 / 80 = 0.4475, 20 gives 0.01 and 60 gives 0.51.
    EXPECT_NEAR(Bar(), 0.4475f, 1e-6);
    EXPECT_EQ(Number(), "55");
    EXPECT_EQ(Title(), "SOUNDS");
    EXPECT_EQ(Shown(), "1000");
    // Not silent: the volume starts full, and the bar says so.
    EXPECT_FLOAT_EQ(store.GetFloat(keys::kSoundVolume), 1);
    EXPECT_FLOAT_EQ(game.Get<Scrollbar>(kPanel + "SoundPage/Volume").Value(), 1);
    EXPECT_FLOAT_EQ(game.GetEngine().services.audio->MasterVolume(), 1);
}

TEST_F(SetingsTest, AQualityHeldForTheRunOutlastsTheStoredChoice) {
    // A benchmark holds one quality (--quality); the menus applying the stored choice at
    // start leave it, and the choice itself stays stored.
    game.GetEngine().services.renderer->HoldQuality(0);
    Start([](Store& s) { s.SetInt(keys::kQuality, 5); });
    EXPECT_EQ(game.GetEngine().services.renderer->QualityIndex(), 0);
    EXPECT_EQ(game.GetStore().GetInt(keys::kQuality), 5);
}

TEST_F(SetingsTest, AStoredSensitivityBelowTwentyIsReplacedAtTheNextStart) {
    struct Case {
        std::optional<float> stored;
        float after;
    };
    // The limit itself is kept: 20 stays 20, while 19.5 is replaced. The replacement is the
    // default 55 and not the nearest allowed value, unlike a low number typed into the field,
    // which becomes 20.
    for (const Case& c : {Case{std::nullopt, 55}, Case{0, 55}, Case{19.5f, 55}, Case{20, 20}, Case{73.5f, 73.5f}}) {
        SCOPED_TRACE(c.stored.value_or(-1));
        LevelHost fresh;
        if (c.stored) fresh.GetStore().SetFloat(keys::kSensitivity, *c.stored);
        OpenMainMenu(fresh);
        EXPECT_FLOAT_EQ(fresh.GetStore().GetFloat(keys::kSensitivity), c.after);
    }
}

TEST_F(SetingsTest, TheArrowsWrapAroundThePagesAndTheTitleFollowsTheLanguage) {
    struct Case {
        const char* language;
        const char* sounds;
        const char* sensitivity;
        const char* languagePage;
    };
    for (const Case& c : {Case{"RU", "ЗВУКИ", "Чув-сть", "ЯЗЫК"}, Case{"EN", "SOUNDS", "Rotation sensitivity", "LANGUAGE"},
                          Case{"", "ЗВУКИ", "Чув-сть", "ЯЗЫК"}, Case{"DE", "level", "level", "level"}}) {
        SCOPED_TRACE(c.language);
        LevelHost fresh;
        fresh.GetStore().SetString(keys::kLanguage, c.language);
        fresh.Load(0);
        // The level is loaded directly instead of through OpenMainMenu so that this text can be
        // planted before the first frame. A language without titles, such as DE, then shows itself
        // by leaving it in place.
        fresh.Get<Text>(kPanel + "Title").text = "level";
        fresh.Frames();
        fresh.Get<StartMenuZastavka>("Intro").Skip();  // the menu's canvas shows at the fade-in
        fresh.Frames();
        Setings& panel = fresh.Get<Setings>("MenuSettings");
        auto title = [&] { return fresh.Get<Text>(kPanel + "Title").text; };
        EXPECT_EQ(title(), c.sounds);
        // Sydi steps backwards, so from the first page it goes round to the language page. The
        // first Tydi below returns to sounds and the second goes on to sensitivity.
        panel.Sydi();
        fresh.Frames();
        EXPECT_EQ(panel.i, 2);
        EXPECT_EQ(title(), c.languagePage);
        EXPECT_TRUE(fresh.Find(kPanel + "LanguagePage").ActiveSelf());
        panel.Tydi();
        fresh.Frames();
        EXPECT_EQ(panel.i, 0);
        panel.Tydi();
        fresh.Frames();
        EXPECT_EQ(title(), c.sensitivity);
    }
}

TEST_F(SetingsTest, TheArrowsShowOnePageAtATime) {
    Start();
    game.Press("Canvas/Main/Settings");
    game.Press("Canvas/Settings/VolumeTab");
    game.Press(kPanel + "Next");
    game.Frames();
    EXPECT_EQ(Shown(), "0110");
    game.Press(kPanel + "Next");
    game.Frames();
    EXPECT_EQ(Shown(), "0001");
    game.Press(kPanel + "Next");
    game.Frames();
    EXPECT_EQ(Shown(), "1000");
}

TEST_F(SetingsTest, ATypedNumberBelowTwentyBecomesTwenty) {
    struct Case {
        const char* typed;
        const char* shown;
        float bar;
    };
    // An emptied field is not treated as a number below 20: it stays empty, and the bar keeps the
    // place of the default 55.
    for (const Case& c : {Case{"12", "20", 0.01f}, Case{"60", "60", 0.51f}, Case{"", "", 0.4475f}}) {
        SCOPED_TRACE(c.typed);
        LevelHost fresh;
        OpenMainMenu(fresh);
        fresh.Press("Canvas/Main/Settings");
        fresh.Press("Canvas/Settings/VolumeTab");
        // The panel opens on the sound page, so one step reaches the number field, which has to be
        // on show before it can be typed into.
        fresh.Press(kPanel + "Next");
        fresh.Frames();
        fresh.Type(kPanel + "SensitivityNumber", c.typed);
        fresh.Frames();
        EXPECT_EQ(fresh.Get<InputField>(kPanel + "SensitivityNumber").text, c.shown);
        EXPECT_NEAR(fresh.Get<Scrollbar>(kPanel + "SensitivityBar").Value(), c.bar, 1e-5);
    }
}

TEST_F(SetingsTest, TheVolumeBarIsTheMasterVolumeAsItMovesAndBackKeepsIt) {
    Start();
    game.Press("Canvas/Main/Settings");
    game.Press("Canvas/Settings/VolumeTab");
    game.Frames();
    // Stops the test if the bar can't be moved, because all the values read below depend on this
    // slide.
    ASSERT_TRUE(game.Ui().Slide(game.Find(kPanel + "SoundPage/Volume"), 0.3f));
    game.Frames();
    EXPECT_NEAR(game.GetEngine().services.audio->MasterVolume(), 0.3f, 1e-6);
    EXPECT_FLOAT_EQ(game.GetStore().GetFloat(keys::kSoundVolume), 1) << "kept only by Back";
    game.Press("Canvas/Settings/Back");
    game.Frames();
    EXPECT_NEAR(game.GetStore().GetFloat(keys::kSoundVolume), 0.3f, 1e-6);
    // The sensitivity page was not opened in this test, so Back must leave its stored value as the
    // start wrote it.
    EXPECT_FLOAT_EQ(game.GetStore().GetFloat(keys::kSensitivity), 55);
    EXPECT_FALSE(game.Shown("Canvas/Settings/Pages/SettingsPanel"));
    // The next level plays at the kept volume.
    game.Load(1);
    game.Frames();
    EXPECT_NEAR(game.GetEngine().services.audio->MasterVolume(), 0.3f, 1e-6);
}

TEST(FirstStart, TheHeroTurnsAtOnceInWhicheverLevelStartsFirst) {
    // Level 1 is also started on its own, without the main menu ever running, so the default
    // sensitivity has to be stored by that level's start as well.
    for (int level : {0, 1}) {
        SCOPED_TRACE(level);
        LevelHost game;
        if (level == 0) {
            OpenMainMenu(game);
        } else {
            game.Load(level);
            game.Frames();
        }
        EXPECT_FLOAT_EQ(game.GetStore().GetFloat(keys::kSensitivity), 55);
        // The menu level is left for level 1 before the hero is looked up, so both passes turn the
        // same level's hero.
        if (level == 0) {
            game.Load(1);
            game.Frames();
        }
        GameObject& hero = *game.GetScene().FindWithTag("Player");
        EXPECT_GT(hero.GetComponent<PlayerMoveController>()->speedContinuousLook, 0);
        const float before = hero.transform.EulerAngles().y;
        // From time 0 the script pushes the right stick fully to one side. Half a second of frames
        // must then change the heading by more than one degree, with no sensitivity seeded.
        game.GetHost().SetScript(ParseScript("0 stick right 1 0\n", "turn.script"));
        game.Frames(30);
        EXPECT_GT(std::abs(hero.transform.EulerAngles().y - before), 1.0f);
    }
}

}  // namespace
}  // namespace lt::test

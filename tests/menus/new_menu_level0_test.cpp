// The new main menu in the real level 0: the four main buttons fly the menu camera to their
// panels and back, the settings sub-panels, and the new-game yes after a slot was loaded.
#include <gtest/gtest.h>

#include "main_menu.h"
#include "menus/new_menu.h"
#include "persistence/keys.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace lt::test {
namespace {

// Presses the real level's buttons by object path and reads the results from the camera's
// transform, the visible objects, the texts and the store. Every test has its own LevelHost and
// opens the main menu before it presses anything, and a panel's buttons are pressed only after the
// main button that opens it. Flights are waited for with FlyTo, which runs frames until the camera
// arrives, so the tests don't depend on how long a leg lasts.
const char* kCamera = "MenuRig/MenuCamera";

// Counts the log lines that are Start or End plus exactly one more character: six characters in
// the first case, four in the second. Start1 and End1 count, while Start10 or a longer line that
// begins with End does not. An empty line is harmless, since indexing an empty string at 0 gives
// the null character.
int FilmLines(LevelHost& game) {
    int n = 0;
    for (const std::string& line : game.Lines())
        if (line.size() == 4 + (line[0] == 'S' ? 2 : 0) && (line.rfind("Start", 0) == 0 || line.rfind("End", 0) == 0)) ++n;
    return n;
}

// The angle in radians. The sign of the dot product is dropped because a quaternion and its
// negative are the same rotation, and the cap at 1 keeps a rounding error from making acos return
// NaN.
float AngleBetween(const Quat& a, const Quat& b) { return 2 * std::acos(std::min(1.0f, std::fabs(Dot(a, b)))); }

// Frames until the camera is within 0.001 of `point` (at most `seconds`).
bool FlyTo(LevelHost& game, const std::string& point, float seconds = 5) {
    // Counts 60 frames to a second, so the default limit is 300 frames. The distance is tested
    // before the frame runs: a camera that is already at the point returns true without moving on.
    for (int i = 0; i < seconds * 60; ++i) {
        if (Distance(game.Find(kCamera).transform.Position(), game.Find(point).transform.Position()) <= 0.001f) return true;
        game.Frames();
    }
    return false;
}

// One round trip from the main menu. The content object is read before the press, while the panel
// is open and after the way back, so it has to be one that is hidden whenever the panel is closed.
struct PanelCase {
    const char* name;
    const char* button;   // on the main menu
    const char* back;     // the panel's way back
    const char* point;    // where the camera goes
    const char* content;  // an object of the panel
};

class PanelFlight : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PanelFlight, TheMainButtonFliesToThePanelAndBackComesHome) {
    const PanelCase& c = GetParam();
    LevelHost game;
    OpenMainMenu(game, "EN");
    ASSERT_TRUE(FlyTo(game, "MenuRig/Glav")) << "the camera starts at home";
    EXPECT_FALSE(game.Shown(c.content));

    game.Press(std::string("Canvas/Main/") + c.button);
    EXPECT_TRUE(game.Shown(c.content));
    EXPECT_TRUE(game.Shown("Canvas/Backdrop")) << "the main column is covered";
    ASSERT_TRUE(FlyTo(game, c.point));
    game.Frames(3);  // the step after arrival turns it the rest of the way
    EXPECT_LT(AngleBetween(game.Find(kCamera).transform.Rotation(), game.Find(c.point).transform.Rotation()), 1e-3f)
        << "it faces as the panel's viewpoint on arrival";

    game.Press(c.back);
    EXPECT_FALSE(game.Shown(c.content));
    EXPECT_FALSE(game.Shown("Canvas/Backdrop"));
    ASSERT_TRUE(FlyTo(game, "MenuRig/Glav"));
    // The position is checked again after ten more frames, so a camera that reaches home and then
    // drifts on fails here.
    game.Frames(10);
    EXPECT_LE(Distance(game.Find(kCamera).transform.Position(), game.Find("MenuRig/Glav").transform.Position()), 0.001f);
    EXPECT_LT(AngleBetween(game.Find(kCamera).transform.Rotation(), game.Find("MenuRig/Glav").transform.Rotation()), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Level0, PanelFlight,
    ::testing::Values(PanelCase{"NewGame", "NewGame", "Canvas/NewGame/No", "MenuRig/Game", "Canvas/NewGame/Question"},
                      PanelCase{"Load", "Load", "Canvas/LoadGame/Back", "MenuRig/Load", "Canvas/LoadGame/Browser/Slots/Slot1"},
                      PanelCase{"Settings", "Settings", "Canvas/Settings/Back", "MenuRig/Settings", "Canvas/Settings/Pages/Quality/Name"},
                      PanelCase{"Info", "Info", "Canvas/Info/Back", "MenuRig/Info", "Canvas/Info/Links/NewsBlog"}),
    [](const ::testing::TestParamInfo<PanelCase>& p) { return std::string(p.param.name); });

TEST(NewMenuLevel0, TheSettingsTabsShowOneSubPanelAndTheQualityArrowsWrap) {
    LevelHost game;
    OpenMainMenu(game, "EN");
    game.Press("Canvas/Main/Settings");
    const std::string pages = "Canvas/Settings/Pages/";
    struct Tab { const char* tab; const char* shown; const char* hidden; };
    // From the second row on, the hidden object belongs to the tab pressed in the row before, so
    // the order of the rows matters. Graphics comes last because the arrows pressed below are on
    // its sub-panel.
    const Tab tabs[] = {
        {"VolumeTab", "SettingsPanel/SoundPage/Volume", "Quality"},
        {"LanguagesTab", "English", "SettingsPanel"},
        {"OtherTab", "Other/Policy", "English"},
        {"GraphicsTab", "Quality", "Other"},
    };
    for (const Tab& t : tabs) {
        game.Press(std::string("Canvas/Settings/") + t.tab);
        game.Frames();
        EXPECT_TRUE(game.Shown(pages + t.shown)) << t.tab;
        EXPECT_FALSE(game.Shown(pages + t.hidden)) << t.tab;
    }
    EXPECT_EQ(game.Get<Text>(pages + "Quality/Name").text, "GOOD");
    // GOOD is level 4 of 0 to 5, so two steps up go to 5 and then round to 0, which is named VERY
    // BAD.
    game.Press(pages + "Quality/More");
    game.Press(pages + "Quality/More");
    EXPECT_EQ(game.Get<Text>(pages + "Quality/Name").text, "VERY BAD");
    EXPECT_EQ(game.GetStore().GetInt(keys::kQuality), NewMenu::kFirstStartQuality) << "only OK applies it";
    game.Press(pages + "GraphicsOk");
    EXPECT_EQ(game.GetStore().GetInt(keys::kQuality), 0);
}

// The volume tab stacks the tab rule, its heading, the settings page's own title, the
// page's control and OK: on each of the three pages each sits clear below the one above.
TEST(NewMenuLevel0, TheVolumeTabsHeadingsAndControlsStandApartOnEveryPage) {
    LevelHost game;
    OpenMainMenu(game, "EN");
    game.Press("Canvas/Main/Settings");
    game.Press("Canvas/Settings/VolumeTab");
    game.Frames();
    const std::string pages = "Canvas/Settings/Pages/";
    // Listed in the order in which Next reaches the pages; the press at the end of each pass turns
    // to the page that the next pass measures.
    for (const char* control : {"SoundPage/Volume", "SensitivityBar", "LanguagePage/Switch"}) {
        SCOPED_TRACE(control);
        const std::string column[] = {"Canvas/Settings/Rule", pages + "VolumeHeading", pages + "SettingsPanel/Title",
                                      pages + "SettingsPanel/" + control, pages + "VolumeOk"};
        for (std::size_t i = 1; i < std::size(column); ++i) {
            // Stops the test when the object is hidden, since the place of something not on show
            // says nothing about crowding.
            ASSERT_TRUE(game.Shown(column[i])) << column[i];
            const RectF above = game.Get<Rect>(column[i - 1]).ScreenRect();
            const RectF below = game.Get<Rect>(column[i]).ScreenRect();
            // Screen y grows upwards, so this is the gap between the lower edge of the upper item
            // and the top of the lower one. With the edges at 300 and 290 the gap is 10, which
            // passes; overlapping items give a negative number.
            EXPECT_GE(above.y - below.YMax(), 8) << column[i] << " crowds " << column[i - 1];
        }
        game.Press(pages + "SettingsPanel/Next");
        game.Frames();
    }
}

TEST(NewMenuLevel0, TheLanguageButtonsSwitchTheWholeMenu) {
    LevelHost game;
    OpenMainMenu(game, "EN");
    game.Press("Canvas/Main/Settings");
    game.Press("Canvas/Settings/LanguagesTab");
    game.Press("Canvas/Settings/Pages/Russian");
    game.Frames();
    EXPECT_EQ(game.GetStore().GetString(keys::kLanguage), "RU");
    // This label lies outside the settings panel, so it shows that the switch reaches the rest of
    // the canvas too.
    EXPECT_EQ(game.Get<Text>("Canvas/Main/NewGame/Label").text, "НОВАЯ ИГРА");
    EXPECT_EQ(game.Get<Text>("Canvas/Settings/Pages/LanguageNow").text, "Сейчас: русский");
    game.Press("Canvas/Settings/Pages/English");
    game.Frames();
    EXPECT_EQ(game.GetStore().GetString(keys::kLanguage), "EN");
    EXPECT_EQ(game.Get<Text>("Canvas/Info/Links/NewsBlog/Label").text, "NEWS BLOG");
}

TEST(NewMenuLevel0, TheNewGameYesAfterASlotLoadStartsANewGame) {
    LevelHost game;
    Store& store = game.GetStore();
    // Seeded before the menu opens, so that the load panel finds slot 3 in use, with level 1 to go
    // to.
    store.SetInt(keys::SlotUsed(3), 1);
    store.SetInt(keys::SlotLevel(3), 1);
    OpenMainMenu(game, "EN");
    game.Press("Canvas/Main/Load");
    game.Press("Canvas/LoadGame/Browser/Slots/Slot3");
    game.Press("Canvas/LoadGame/Browser/LoadAsk/Yes");
    // The level changes in the frames after the yes, not during the press, so the index is read
    // only after they have run.
    game.Frames(2);
    ASSERT_EQ(game.GetApp().LevelIndex(), 1);
    EXPECT_EQ(store.GetString(keys::kSlotRequest), "Seve3");

    OpenMainMenu(game);  // back in the main menu, as from the pause menu
    game.Press("Canvas/Main/NewGame");
    game.Press("Canvas/NewGame/Yes");
    EXPECT_EQ(store.GetString(keys::kSlotRequest), keys::kNewGameRequest) << "the last slot's request would restore cell 3";
    EXPECT_TRUE(game.Shown("Canvas/Loading"));
    game.Frames(2);
    // The main menu is level 0, so a 1 here comes from this second yes and not from the slot load
    // above.
    EXPECT_EQ(game.GetApp().LevelIndex(), 1);
}

TEST(NewMenuLevel0, ReopeningTheConsentFromTheSettingsPlaysNoSecondFilm) {
    LevelHost game;
    OpenMainMenu(game, "EN");
    game.Press("Canvas/Main/Settings");
    game.Press("Canvas/Settings/OtherTab");
    game.Press("Canvas/Settings/Pages/Other/Policy");
    ASSERT_TRUE(game.Shown("ConsentCanvas/Policy"));
    // The film at the start has already logged its lines, so only growth beyond this count would
    // mean a second film.
    const int logged = FilmLines(game);
    game.Press("ConsentCanvas/Policy/Card/Agree");
    EXPECT_FALSE(game.Shown("ConsentCanvas/Policy"));
    // Four seconds at 60 frames a second, to give a film started by Agree time to log a line.
    game.Frames(240);
    EXPECT_EQ(FilmLines(game), logged) << "no film line starts again";
    EXPECT_FALSE(game.Get<NewMenu>("NewMenu").actFon);
    EXPECT_EQ(game.GetStore().GetString(keys::kPrivacyPolicy), "Yes");
}

}  // namespace
}  // namespace lt::test

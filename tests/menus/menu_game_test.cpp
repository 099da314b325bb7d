// The in-game menu on its real level data (levels/1/menu.json on a canvas), with a bare
// hero whose look speed it drives and whose state writes the save, and four loose items.
#include <set>

#include "hero/docher_invent.h"
#include "hero/player_move_controller.h"
#include "menus/main_menu.h"
#include "menus/menu_game.h"
#include "persistence/keys.h"
#include "platform/math/numbers.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/text.h"

namespace lt::test {
namespace {

// These three paths build on one another, so M must stay above P and P above S: constants in one
// source file are initialised from top to bottom.
const std::string M = "Canvas/Menu";
const std::string P = M + "/Panel";
const std::string S = P + "/Settings";

// One host serves a whole test, and several tests call Start in a loop on it. What an earlier row
// stored is still there for the next, so a row has to set or delete the keys it depends on.
class MenuGameTest : public ::testing::Test {
protected:
    // Starts the level with the store as `seed` leaves it.
    void Start(const std::function<void(Store&)>& seed = {}) {
        // The seed runs before the level loads because the menu takes its sensitivity, language
        // and quality from the store as it starts. The check is needed: calling an empty
        // std::function throws.
        if (seed) seed(game.GetStore());
        // The names in itemSave match the four loose objects, and PlayerGame points back at the
        // hero itself. The menu is included under Canvas, which is what makes the path in M
        // resolve.
        game.LoadText(R"({"objects": [
          {"name": "Player", "components": [{"type": "PlayerMoveController"},
            {"type": "DocherInvent", "Scen": 1, "PlayerGame": "Player", "itemSave": ["Lom", "Fonar", "Vodka", "skotch"]}]},
          {"name": "Lom", "layer": 10}, {"name": "Fonar", "layer": 10}, {"name": "Vodka", "layer": 10}, {"name": "skotch", "layer": 10},
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{"include": "1/hud.json"}, {"include": "1/menu.json"}]}]})");
        // The tests read labels, bar and field straight after Start, so the menu must have had its
        // first frame by then.
        game.Frames();
    }
    // The lookup is repeated on each call, so it finds the menu of the level now loaded. A
    // reference kept across another Start would point into the replaced level.
    MenuGame& Menu() { return game.Get<MenuGame>(M); }
    Scrollbar& Bar() { return game.Get<Scrollbar>(S + "/PageA/Bar"); }
    InputField& Number() { return game.Get<InputField>(S + "/PageA/Number"); }
    // This reads the entry's own switch, not whether its parents are visible, so it tells what the
    // page logic set.
    bool EntryShown(int i) { return Menu().Set.items[static_cast<std::size_t>(i)].Get()->ActiveSelf(); }
    // The order matters: the settings button sits inside the panel that the menu button opens, and
    // a press needs a usable button. The closing frame lets the menu switch the entries of the
    // current page.
    void OpenSettings() {
        game.Press(M + "/MenuButton");
        game.Press(P + "/Bar/Settings");
        game.Frames();
    }
    // A finger on the sensitivity bar at `along` (0 left end .. 1 right end of its area).
    Vec2 BarPoint(float along) {
        // The point is half way up the area. A value above 1 is allowed and lands past the right
        // end: with x 100 and width 200, 1.2 gives 340, which is 40 beyond it.
        RectF r = game.Get<Rect>(S + "/PageA/Bar/Area").ScreenRect();
        return {r.x + r.w * along, r.y + r.h * 0.5f};
    }

    LevelHost game;
};

TEST_F(MenuGameTest, TheStoredSensitivitySetsTheBarAndTheField) {
    struct Case { float senc; float bar; const char* text; };
    // The bar is (sensitivity - 20) / 80 + 0.01. For 55 that is 35 / 80 + 0.01 = 0.4475, and the
    // least sensitivity, 20, still leaves the bar at 0.01.
    const Case cases[] = {{55, 0.4475f, "55"}, {20, 0.01f, "20"}, {83.2f, 0.8f, "83.2"}};
    for (const Case& c : cases) {
        Start([&](Store& s) { s.SetFloat(keys::kSensitivity, c.senc); });
        EXPECT_NEAR(Bar().Value(), c.bar, 1e-5) << c.senc;
        EXPECT_EQ(Number().text, c.text);
        EXPECT_FLOAT_EQ(Menu().senSa, c.senc);
    }
}

TEST_F(MenuGameTest, ATypedNumberMovesTheBarWithTwentyAsTheLeast) {
    struct Case { const char* typed; const char* shown; float bar; };
    const Case cases[] = {
        {"7", "20", 0.01f},       // below 20 becomes 20
        {"55", "55", 0.4475f},
        {"99.2", "99.2", 0.99f},  // the bar's stop
        {"150", "150", 0.99f},    // no upper bound: the bar stops at its end, the field keeps it
    };
    for (const Case& c : cases) {
        // Starting from 40 puts the bar at 0.26, a value no row expects, so a row passes only if
        // the typed number was really applied.
        Start([](Store& s) { s.SetFloat(keys::kSensitivity, 40); });
        OpenSettings();
        game.Type(S + "/PageA/Number", c.typed);
        game.Frames();
        EXPECT_EQ(Number().text, c.shown) << c.typed;
        EXPECT_NEAR(Bar().Value(), c.bar, 1e-5) << c.typed;
        // The bar has moved here because of the typed number. That must not count as holding it,
        // or the field would start following the bar and 150 would turn into 99.2.
        EXPECT_FALSE(Menu().ger);
        game.Press(S + "/PageA/Keep");
        // What is kept is the number in the field, not the one the bar stands for: 7 is stored as
        // 20, and 150 as 150 although the bar stopped at 0.99.
        EXPECT_FLOAT_EQ(game.GetStore().GetFloat(keys::kSensitivity), *ParseFloat(c.shown)) << c.typed;
    }
}

// Text that does not parse must leave the last good sensitivity in force, both in the bar and in
// senSa, and Keep must not store anything else.
TEST_F(MenuGameTest, AFieldTextThatIsNoNumberIsNotApplied) {
    for (const char* typed : {"-", ""}) {
        Start([](Store& s) { s.SetFloat(keys::kSensitivity, 55); });
        OpenSettings();
        float bar = Bar().Value();
        game.Type(S + "/PageA/Number", typed);
        // The second frame gives a change that reaches the bar one frame late the chance to show
        // up.
        game.Frames(2);
        EXPECT_FLOAT_EQ(Bar().Value(), bar) << '"' << typed << '"';
        EXPECT_FLOAT_EQ(Menu().senSa, 55) << '"' << typed << '"';
        game.Press(S + "/PageA/Keep");
        EXPECT_FLOAT_EQ(game.GetStore().GetFloat(keys::kSensitivity), 55);
    }
}

TEST_F(MenuGameTest, TheFieldFollowsTheBarOnlyWhileItIsHeld) {
    Start([](Store& s) { s.SetFloat(keys::kSensitivity, 55); });
    OpenSettings();
    UiSystem& ui = game.Ui();
    // The finger's id, 1, has to be the same for the touch down, the move and the release, as it
    // ties the three to one drag.
    ui.TouchDown(1, BarPoint(0.3f));
    game.Frames(2);  // the field shows the previous frame's number
    EXPECT_TRUE(Menu().ger);
    float bar = Bar().Value();
    // The number is 80 * bar + 20, checked against the bar's own value rather than the 0.3
    // touched. A bar at 0.3 would read 44. This way back has no 0.01 offset, unlike the way from
    // number to bar.
    EXPECT_NEAR(*ParseFloat(Number().text), 80 * bar + 20, 1e-3);

    // Dragged to the right end: the bar stops at 0.99, the number at 99.2.
    ui.TouchMove(1, BarPoint(1.2f));
    game.Frames(2);
    // The stop also limits the number: 80 * 0.99 + 20 = 99.2, so dragging can't reach the higher
    // values that typing can.
    EXPECT_FLOAT_EQ(Bar().Value(), MenuGame::kBarStop);
    EXPECT_EQ(Number().text, "99.2");
    EXPECT_NEAR(Menu().senSa, 99.2f, 1e-4);

    ui.TouchUp(1, BarPoint(1.2f));
    game.Frames();
    EXPECT_FALSE(Menu().ger);
    // Were the field still following the bar, 0.1 would turn its text into 28.
    game.Get<Scrollbar>(S + "/PageA/Bar").SetValue(0.1f);  // moved without a finger
    game.Frames(2);
    EXPECT_EQ(Number().text, "99.2");
}

// The look speed depends on the bar and on the control mode together: the same bar gives 140 in
// mode 1 and 460 in mode 0. A stored mode of 5 is taken as 1.
TEST_F(MenuGameTest, TheBarSetsTheLookSpeedForTheControlMode) {
    struct Case { int storedMode; int mode; float speed; };
    // "Senc" 54.2 puts the bar at 0.4375: sensitivity 55.
    const Case cases[] = {{1, 1, 140}, {0, 0, 460}, {5, 1, 140}};
    for (const Case& c : cases) {
        Start([&](Store& s) {
            // The offset works out here: 34.2 / 80 + 0.01 = 0.4375, and the bar read back is 80 *
            // 0.4375 + 20 = 55.
            s.SetFloat(keys::kSensitivity, 54.2f);
            s.SetInt(keys::kControlMode, c.storedMode);
        });
        EXPECT_NEAR(Bar().Value(), 0.4375f, 1e-5);
        EXPECT_EQ(Menu().cntrla, c.mode);
        EXPECT_NEAR(game.Get<PlayerMoveController>("Player").speedContinuousLook, c.speed, 1e-3) << c.storedMode;
    }
    // The mode switched while playing takes effect in the next frame.
    Menu().cntrla = 0;
    // The last row ended in mode 1 with a speed of 140, so 460 can only come from this switch.
    game.Frames();
    EXPECT_NEAR(game.Get<PlayerMoveController>("Player").speedContinuousLook, 460, 1e-3);
}

// One page of a layout: the entries shown and those left alone; all others are hidden.
struct Page {
    // This is the expected value of the menu's sch, counted from 0. An entry belongs in one of the
    // two sets at most, since the test looks at the untouched set first.
    int page;
    std::set<int> shown;
    std::set<int> untouched;
};

// The bool parameter chooses the layout: false for four pages, true for seven.
class MenuPagesTest : public MenuGameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MenuPagesTest, EachPageShowsItsGroupsAndLeavesItsOwnExceptionsAlone) {
    const bool seven = GetParam();
    const std::vector<Page> four = {{0, {0}, {7}}, {1, {3}, {}}, {2, {1, 2}, {}}, {3, {9, 10}, {}}};
    const std::vector<Page> sevenPages = {{0, {0}, {7}}, {1, {1, 2}, {9, 10}}, {2, {3}, {9, 10}}, {3, {4}, {5, 6, 8}},
                                          {4, {9, 10}, {}}, {5, {11, 12}, {}}, {6, {13, 14}, {}}};
    Start();
    // The layout is set after Start, because the menu exists only then, and before the settings
    // open, so that the first page is already switched by the right layout.
    Menu().blat = seven;
    OpenSettings();
    for (const Page& p : seven ? sevenPages : four) {
        // A wrong page would make every entry check below it fail, so the test stops here.
        ASSERT_EQ(Menu().sch, p.page);
        // Both states are tried because a single one could agree by chance. On page 0, if the menu
        // switched entry 7 off each frame, only the pass with true would notice.
        for (bool state : {true, false}) {
            for (int u : p.untouched) Menu().Set.items[u].Get()->SetActive(state);
            game.Frames();
            for (int i = 0; i < MenuGame::kEntries; ++i) {
                // On page 1 of seven, entries 1 and 2 must be on, 9 and 10 must be as the test
                // just set them, and the rest must be off.
                bool expected = p.untouched.count(i) ? state : p.shown.count(i) != 0;
                EXPECT_EQ(EntryShown(i), expected) << (seven ? "seven" : "four") << " pages, page " << p.page << ", entry " << i;
            }
        }
        // Next is pressed after the last page too, and that press makes the wrap to page 0 checked
        // below the loop.
        game.Press(S + "/Next");
    }
    // Past the last page comes the first, and before the first the last.
    game.Frames();
    EXPECT_EQ(Menu().sch, 0);
    game.Press(S + "/Previous");
    game.Frames();
    EXPECT_EQ(Menu().sch, seven ? 6 : 3);
    EXPECT_TRUE(EntryShown(seven ? 13 : 9));
}

INSTANTIATE_TEST_SUITE_P(Layouts, MenuPagesTest, ::testing::Values(false, true),
                         [](const auto& layout) { return layout.param ? "SevenPages" : "FourPages"; });

// Closing hides the settings but keeps sch. Three presses of Next lead to page 3, which shows
// entries 9 and 10 in the four-page layout that Start leaves in use. Entry 0 would be on if the
// page had been reset.
TEST_F(MenuGameTest, TheSettingsReopenOnThePageTheyWereClosedOn) {
    Start();
    OpenSettings();
    for (int i = 0; i < 3; ++i) game.Press(S + "/Next");
    game.Frames();
    game.Press(S + "/Close");
    game.Frames();
    EXPECT_FALSE(game.Shown(S));
    EXPECT_FALSE(Menu().cla);
    game.Press(P + "/Bar/Settings");
    game.Frames();
    EXPECT_EQ(Menu().sch, 3);
    EXPECT_TRUE(EntryShown(9));
    EXPECT_TRUE(EntryShown(10));
    EXPECT_FALSE(EntryShown(0));
}

// Pressing a slot only notes its number in Saver and asks. The record is written on Yes, which is
// why the used mark is still 0 after the slot press.
TEST_F(MenuGameTest, SavingAsksNamingTheSlotAndRelabelsIt) {
    struct Case { const char* lang; int slot; const char* question; const char* label; };
    const Case cases[] = {
        {"EN", 5, "Save the game in cell 5?", "Cell 5 has a save"},
        {"RU", 3, "Сохранить игру в ячейку 3?", "Ячейка 3 записана"},
        {"DE", 2, "Save the game in this cell?", "Cell 2"},  // an unknown language keeps the level's texts
    };
    for (const Case& c : cases) {
        Start([&](Store& s) { s.SetString(keys::kLanguage, c.lang); });
        std::string slot = P + "/SaveSlots/Slot" + std::to_string(c.slot);
        game.Press(M + "/MenuButton");
        game.Press(P + "/Bar/Save");
        EXPECT_TRUE(game.Shown(slot));
        game.Press(slot);
        EXPECT_TRUE(game.Shown(P + "/SaveAsk")) << c.lang;
        EXPECT_EQ(game.Get<Text>(P + "/SaveAsk/Question").text, c.question);
        EXPECT_EQ(game.Get<DocherInvent>("Player").Saver, c.slot);
        EXPECT_EQ(game.GetStore().GetInt(keys::SlotUsed(c.slot)), 0);

        game.Press(P + "/SaveAsk/Yes");
        EXPECT_EQ(game.GetStore().GetInt(keys::SlotUsed(c.slot)), 1) << c.lang;
        EXPECT_EQ(game.GetStore().GetInt(keys::SlotLevel(c.slot)), 1);
        game.Frames(2);  // the press lands in the next frame's batch; the label follows a frame later
        EXPECT_EQ(game.Get<Text>(slot + "/Label").text, c.label);
        EXPECT_FALSE(game.Shown(P + "/SaveAsk"));
    }
}

// The used mark must stay unset when the record can't be completed, because the label and later
// loads go by it. Saving over an incomplete record would otherwise look successful.
TEST_F(MenuGameTest, ASaveThatStopsPartWayKeepsTheSlotLabel) {
    Start([](Store& s) { s.SetString(keys::kLanguage, "EN"); });
    // The reference is cleared after Start, as loading the level is what fills it in.
    game.Get<DocherInvent>("Player").PlayerGame.Clear();  // the record cannot be finished
    game.Press(M + "/MenuButton");
    game.Press(P + "/Bar/Save");
    game.Press(P + "/SaveSlots/Slot6");
    game.Press(P + "/SaveAsk/Yes");
    EXPECT_EQ(game.GetStore().GetInt(keys::SlotUsed(6)), 0);
    EXPECT_EQ(game.Get<Text>(P + "/SaveSlots/Slot6/Label").text, "Cell 6");
}

TEST_F(MenuGameTest, NoToTheSaveQuestionSavesNothing) {
    Start([](Store& s) { s.SetString(keys::kLanguage, "EN"); });
    game.Press(M + "/MenuButton");
    game.Press(P + "/Bar/Save");
    game.Press(P + "/SaveSlots/Slot4");
    game.Press(P + "/SaveAsk/No");
    EXPECT_FALSE(game.Shown(P + "/SaveAsk"));
    // HasKey is stricter than reading 0, which a missing key gives as well: No must not even
    // create the mark.
    EXPECT_FALSE(game.GetStore().HasKey(keys::SlotUsed(4)));
    EXPECT_EQ(game.Get<Text>(P + "/SaveSlots/Slot4/Label").text, "Cell 4");
    // The save button closes the panel again.
    game.Press(P + "/Bar/Save");
    EXPECT_FALSE(game.Shown(P + "/SaveSlots"));
}

TEST_F(MenuGameTest, SlotLabelsAtStartSayWhichSlotsHoldASave) {
    struct Case { const char* lang; const char* saved; const char* empty; };
    const Case cases[] = {{"EN", "Cell 2 has a save", "Cell 3"}, {"RU", "Ячейка 2 записана", "Ячейка 3"}, {"", "Cell 2", "Cell 3"}};
    for (const Case& c : cases) {
        Start([&](Store& s) {
            // The store still holds the language of the row before, so the row without one has to
            // delete the key. The level's own texts then stay, whereas the main menu falls back to
            // Russian.
            if (*c.lang) s.SetString(keys::kLanguage, c.lang);
            else s.DeleteKey(keys::kLanguage);
            s.SetInt(keys::SlotUsed(2), 1);
            s.SetInt(keys::SlotUsed(3), 2);  // only 1 means saved
        });
        EXPECT_EQ(game.Get<Text>(P + "/SaveSlots/Slot2/Label").text, c.saved) << '"' << c.lang << '"';
        EXPECT_EQ(game.Get<Text>(P + "/SaveSlots/Slot3/Label").text, c.empty) << '"' << c.lang << '"';
    }
}

TEST_F(MenuGameTest, QualityIsTwoWhenNoneIsStoredAndTheListKeepsAChoice) {
    Start();
    // The default is written back to the store, not just shown in the list.
    EXPECT_EQ(game.GetStore().GetInt(keys::kQuality), 2);
    EXPECT_EQ(game.Get<Dropdown>(S + "/PageC/Quality").Value(), 2);

    Start([](Store& s) { s.SetInt(keys::kQuality, 4); });
    EXPECT_EQ(game.Get<Dropdown>(S + "/PageC/Quality").Value(), 4);
    OpenSettings();
    // The quality list is on the second page, and a choice needs a usable control, so the test has
    // to turn the page first.
    game.Press(S + "/Next");
    game.Frames();
    game.Choose(S + "/PageC/Quality", 5);
    EXPECT_EQ(game.GetStore().GetInt(keys::kQuality), 5);
}

TEST_F(MenuGameTest, TheMainMenuQuestionLeadsToTheMainMenu) {
    Start();
    game.Press(M + "/MenuButton");
    game.Press(P + "/Bar/MainMenu");
    EXPECT_TRUE(game.Shown(P + "/MainMenuAsk"));
    game.Press(P + "/MainMenuAsk/No");
    EXPECT_FALSE(game.Shown(P + "/MainMenuAsk"));
    // A pending level of -1 means that no load has been asked for.
    EXPECT_EQ(game.GetApp().PendingLevel(), -1);

    game.Press(P + "/Bar/MainMenu");
    game.Press(P + "/MainMenuAsk/Yes");
    // The loading screen is up right after the press, while this level still exists. The frame
    // below carries out the change, after which paths into this menu no longer resolve.
    EXPECT_TRUE(game.Shown(M + "/Loading"));
    game.Frames();
    EXPECT_EQ(game.GetApp().LevelIndex(), 0);
    EXPECT_NE(game.GetScene().Find("MainMenu"), nullptr);
}

}  // namespace
}  // namespace lt::test

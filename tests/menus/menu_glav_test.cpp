// The main menu on the real level 0: slot browser, new game, menu states, camera and the
// terminal.
#include "menus/main_menu.h"
#include "menus/menu_glav.h"
#include "menus/new_menu.h"
#include "persistence/keys.h"
#include "platform/math/numbers.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace lt::test {
namespace {

// The slot list and the question are siblings in the browser and replace each other: picking a
// saved slot hides the list, and No brings it back.
const std::string kSlots = "Canvas/LoadGame/Browser/Slots";
const std::string kAsk = "Canvas/LoadGame/Browser/LoadAsk";

// As in the in-game menu's tests, the store lasts for the whole test, so repeated calls of Start
// build on what earlier rows stored.
class MenuGlavTest : public ::testing::Test {
protected:
    void Start(const std::function<void(Store&)>& seed = {}) {
        // The seed comes first because the slot labels and the used marks are worked out as level
        // 0 starts.
        if (seed) seed(game.GetStore());
        OpenMainMenu(game);
    }
    MenuGlav& Menu() { return game.Get<MenuGlav>("MainMenu"); }
    // Slots count from 1 here and in the store keys, while ect and canop count from 0: slot 2 is
    // their element 1.
    std::string Label(int n) { return game.Get<Text>(kSlots + "/Slot" + std::to_string(n) + "/Label").text; }
    // The sixteen entries switched on (or seen on screen, with their parents), as 0 and 1.
    std::string Shown() {
        // Character i stands for entry i, so a string can be compared with a whole menu state at
        // once. This one reads each entry's own switch.
        std::string s;
        for (auto& l : Menu().MenObj.items) s += l.Get()->ActiveSelf() ? '1' : '0';
        return s;
    }
    std::string Visible() {
        std::string s;
        // An entry that is switched on under a hidden parent gives 1 in Shown but 0 here.
        for (auto& l : Menu().MenObj.items) s += l.Get()->ActiveInHierarchy() ? '1' : '0';
        return s;
    }
    // The steps depend on each other: the code field is inside the extra panel, and the terminal
    // button comes on in a frame after the word is typed. Without that frame there would be no
    // usable button to press.
    void OpenTerminal() {
        game.Press("Canvas/Main/Extra");
        game.Type("Canvas/ExtraPanel/Code", "wyv");
        game.Frames();
        game.Press("Canvas/ExtraPanel/TerminalButton");
    }
    // The answer is read with no frame in between, so a command that reloads the menu can still be
    // checked on the old terminal.
    std::string Run(const std::string& command) {
        game.Type("Canvas/Terminal/CommandLine", command);
        game.Press("Canvas/Terminal/Enter");
        return game.Get<Text>("Canvas/Terminal/Answer").text;
    }

    LevelHost game;
};

// A slot counts as saved only when its mark is exactly 1. Slot 3 has a mark of 7 and even a level,
// yet it is labelled empty.
TEST_F(MenuGlavTest, SlotLabelsShowWhichCellsHoldASave) {
    struct Case { const char* lang; const char* saved2; const char* empty3; };
    const Case cases[] = {
        {"EN", "Cell 2 has a save", "Cell 3 is empty"},
        {"RU", "Ячейка 2 записана", "Ячейка 3 пуста"},
        {"", "Ячейка 2 записана", "Ячейка 3 пуста"},  // no language stored: Russian
        {"DE", "Ячейка 2", "Ячейка 3"},                // another code keeps the level's texts
    };
    for (const Case& c : cases) {
        Start([&](Store& s) {
            s.SetString(keys::kLanguage, c.lang);
            s.SetInt(keys::SlotUsed(2), 1);
            s.SetInt(keys::SlotUsed(5), 1);
            s.SetInt(keys::SlotUsed(3), 7);  // only 1 counts
            s.SetInt(keys::SlotLevel(3), 1);
        });
        EXPECT_EQ(Label(2), c.saved2) << '"' << c.lang << '"';
        EXPECT_EQ(Label(3), c.empty3) << '"' << c.lang << '"';
        // Slots 2 and 5 are the ones marked 1, which gives ones at elements 1 and 4. The 7 of slot
        // 3 becomes 0 rather than being copied.
        EXPECT_EQ(Menu().ect, (std::vector<int>{0, 1, 0, 0, 1, 0, 0, 0}));
    }
    // The last row's language has no texts of its own, so slot 5 keeps the level's label although
    // it holds a save.
    EXPECT_EQ(Label(5), "Ячейка 5");
}

TEST_F(MenuGlavTest, ASlotWithoutASaveIsIgnored) {
    Start([](Store& s) { s.SetInt(keys::SlotUsed(2), 1); });
    game.Press("Canvas/Main/Load");
    game.Press(kSlots + "/Slot3");
    EXPECT_TRUE(game.Shown(kSlots));
    EXPECT_FALSE(game.Shown(kAsk));
    // The press must leave no choice behind: a one in canop is what Yes goes by later.
    EXPECT_EQ(Menu().canop, std::vector<int>(8, 0));
}

// The two slots are saved in different levels, so the level that gets loaded shows which slot's
// record was used.
TEST_F(MenuGlavTest, LoadingAsksFirstAndLoadsTheLevelTheSlotWasSavedIn) {
    Start([](Store& s) {
        s.SetString(keys::kLanguage, "EN");
        for (int n : {2, 5}) s.SetInt(keys::SlotUsed(n), 1);
        s.SetInt(keys::SlotLevel(2), 1);
        s.SetInt(keys::SlotLevel(5), 2);
    });
    game.Press("Canvas/Main/Load");
    EXPECT_TRUE(game.Shown("Canvas/LoadGame/Browser"));
    game.Press(kSlots + "/Slot5");
    EXPECT_FALSE(game.Shown(kSlots));
    EXPECT_TRUE(game.Shown(kAsk));
    EXPECT_EQ(game.Get<Text>(kAsk + "/Question").text, "Download cell 5?");
    // No must also drop the choice of slot 5. The canop check after slot 2 is picked would
    // otherwise find two ones.
    game.Press(kAsk + "/No");
    EXPECT_TRUE(game.Shown(kSlots));
    EXPECT_FALSE(game.Shown(kAsk));

    game.Press(kSlots + "/Slot2");
    EXPECT_EQ(game.Get<Text>(kAsk + "/Question").text, "Download cell 2?");
    EXPECT_EQ(Menu().canop, (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0}));
    // Yes writes the request that names the slot and asks for that slot's level: "Seve2" and level
    // 1, not the level 2 of slot 5. No frame has run yet, so the load is still pending.
    game.Press(kAsk + "/Yes");
    EXPECT_EQ(game.GetStore().GetString(keys::kSlotRequest), "Seve2");
    EXPECT_EQ(game.GetApp().PendingLevel(), 1);
    EXPECT_TRUE(game.Shown("Canvas/Loading"));
    EXPECT_TRUE(game.Shown("Canvas/LoadingHint"));
}

// The level is checked before anything is changed: the earlier request stays, the slot's record
// stays, and the message takes the place of the question. Both levels past the end and negative
// ones are refused.
TEST_F(MenuGlavTest, ASlotSavedInALevelTheGameLacksIsRefusedInTheMenu) {
    struct Case {
        const char* lang;
        int level;
        const char* message;
    };
    const Case cases[] = {
        {"EN", 40, "Cell 6 was saved in a level this version of the game does not have"},
        {"RU", 57, "Ячейка 6 сохранена на уровне, которого нет в этой версии игры"},
        {"EN", -3, "Cell 6 was saved in a level this version of the game does not have"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Start([&](Store& s) {
            s.SetString(keys::kLanguage, c.lang);
            // An older request is planted so that the test can tell a refusal that leaves it alone
            // from one that overwrites it first.
            s.SetString(keys::kSlotRequest, "Seve0");
            s.SetInt(keys::SlotUsed(6), 1);
            s.SetInt(keys::SlotLevel(6), c.level);
        });
        game.Press("Canvas/Main/Load");
        game.Press(kSlots + "/Slot6");
        game.Press(kAsk + "/Yes");
        // A load queued by mistake would be carried out within these frames and change the level
        // index.
        game.Frames(3);
        EXPECT_EQ(game.GetApp().LevelIndex(), 0);
        EXPECT_TRUE(game.Shown(kAsk));
        EXPECT_FALSE(game.Shown("Canvas/Loading"));
        EXPECT_EQ(game.Get<Text>(kAsk + "/Question").text, c.message);
        EXPECT_EQ(game.GetStore().GetString(keys::kSlotRequest), "Seve0");
        EXPECT_EQ(game.GetStore().GetInt(keys::SlotLevel(6)), c.level);
        // Back out, and the other cells still load.
        game.Press(kAsk + "/No");
        EXPECT_TRUE(game.Shown(kSlots));
    }
}

TEST_F(MenuGlavTest, TheLoadButtonReopensOnTheSlotList) {
    Start([](Store& s) { s.SetInt(keys::SlotUsed(2), 1); });
    game.Press("Canvas/Main/Load");
    game.Press(kSlots + "/Slot2");
    // The handler is called directly to hide the panel without answering. The next press of Load
    // then has to put the list back and close the old question itself.
    game.Get<NewMenu>("NewMenu").BackLoad();  // leaves the question open in the hidden panel
    game.Press("Canvas/Main/Load");
    EXPECT_TRUE(game.Shown(kSlots));
    EXPECT_FALSE(game.Shown(kAsk));
}

TEST_F(MenuGlavTest, TheAuthorsPageCoversTheInfoPanel) {
    Start();
    game.Press("Canvas/Main/Info");
    game.Press("Canvas/Info/Links/Authors");
    // The rectangles are read after a frame, when the newly opened page has been laid out.
    game.Frames();
    RectF info = game.Get<Rect>("Canvas/Info").ScreenRect();
    RectF authors = game.Get<Rect>("Canvas/Authors").ScreenRect();
    // Covering means that no edge of the info panel sticks out: left and top must be at or before
    // its own, right and bottom at or after.
    EXPECT_LE(authors.x, info.x);
    EXPECT_LE(authors.y, info.y);
    EXPECT_GE(authors.x + authors.w, info.x + info.w);
    EXPECT_GE(authors.y + authors.h, info.y + info.h);
}

TEST_F(MenuGlavTest, YesWithNoSlotChosenShowsTheLoadingScreensAndLoadsNothing) {
    Start();
    // The presses can't lead here, since a slot without a save never opens the question, so the
    // handler is called directly. With canop all zeros the loading screens still appear, but no
    // level or request follows.
    Menu().cnAc();
    EXPECT_TRUE(game.Shown("Canvas/Loading"));
    EXPECT_EQ(game.GetApp().PendingLevel(), -1);
    EXPECT_FALSE(game.GetStore().HasKey(keys::kSlotRequest));
}

TEST_F(MenuGlavTest, ANewGameAsksThenWritesTheRequestAndLoadsLevelOne) {
    // A request left from an earlier load must survive No, and Yes must replace it with "Seve0",
    // or level 1 would start with slot 4 still requested.
    Start([](Store& s) { s.SetString(keys::kSlotRequest, "Seve4"); });
    game.Press("Canvas/Main/NewGame");
    EXPECT_TRUE(game.Shown("Canvas/NewGame/Question"));
    game.Press("Canvas/NewGame/No");
    EXPECT_FALSE(game.Shown("Canvas/NewGame/Question"));
    EXPECT_EQ(game.GetStore().GetString(keys::kSlotRequest), "Seve4");

    game.Press("Canvas/Main/NewGame");
    game.Press("Canvas/NewGame/Yes");
    EXPECT_EQ(game.GetStore().GetString(keys::kSlotRequest), "Seve0");
    EXPECT_EQ(game.GetApp().PendingLevel(), 1);
    EXPECT_TRUE(game.Shown("Canvas/Loading"));
}

TEST_F(MenuGlavTest, MenuStatesSwitchTheSixteenEntries) {
    //                           entry: 0123456789012345
    struct Case { const char* button; const char* shown; };
    // The rows form one walk through the menu: each starts in the state the row before left, so
    // their order can't be changed. The two presses of Extra, for example, open the panel with
    // entries 6 and 8 and then close it.
    const Case cases[] = {
        {"Canvas/Main/Load", "1111110000100010"},
        {"Canvas/LoadGame/Back", "1111110000000010"},       // the slot browser goes with its panel
        {"Canvas/Main/Info", "1111110000000011"},
        {"Canvas/Info/Links/Authors", "1111110100000011"},  // Kaaa adds entry 7
        {"Canvas/Authors/Close", "1111110000000011"},       // back to the info state
        {"Canvas/Info/Back", "1111110000000010"},
        {"Canvas/Main/Extra", "1111111010000010"},         // the extra panel opens
        {"Canvas/Main/Extra", "1111110000000010"},         // ...and closes
        {"Canvas/Main/Look", "0000000000011000"},          // camera mode
        {"Canvas/LookBack", "1111110000000010"},           // main state
    };
    Start();
    EXPECT_EQ(Shown(), "1111110000000010");
    for (const Case& c : cases) {
        // The states are compared right after the press, before a frame lets the code field's
        // check switch the terminal button.
        game.Press(c.button);
        EXPECT_EQ(Shown(), c.shown) << c.button;
    }
}

TEST_F(MenuGlavTest, TheAccessWordShowsTheTerminalButtonWhileTheExtraPanelIsOpen) {
    Start();
    const std::string button = "Canvas/ExtraPanel/TerminalButton";
    game.Press("Canvas/Main/Extra");
    struct Case { const char* code; bool shown; };
    // The word is compared exactly, so capitals or a trailing space hide the button. The last row
    // shows that the right word brings it back after a wrong one.
    for (const Case& c : {Case{"wyv", true}, Case{"WYV", false}, Case{"wyv ", false}, Case{"wyv", true}}) {
        game.Type("Canvas/ExtraPanel/Code", c.code);
        // The field is looked at once a frame, so the button changes here and not while typing.
        game.Frames();
        EXPECT_EQ(game.Shown(button), c.shown) << '"' << c.code << '"';
    }
    game.Press("Canvas/ExtraPanel/Close");  // Dif: the button is no longer driven
    // Switching the entry on by hand doesn't bring the button on screen once the panel is closed,
    // and bolMe stays false although the field still holds the right word.
    Menu().MenObj.items[8].Get()->SetActive(true);
    game.Frames();
    EXPECT_FALSE(game.Shown(button));
    EXPECT_FALSE(Menu().bolMe);
}

TEST_F(MenuGlavTest, TheTerminalAnswersInRussianAndClearsTheLine) {
    const char* idle = "Консоль активна, коснитесь для ввода: ";
    const char* help = "Команды: help - посмотреть комманды, exit - выключить ПК, cam - запустить камеру";
    struct Case { const char* command; const char* answer; bool known; };
    // Commands match exactly too: "Help" and "help " get the idle line, just like a command that
    // doesn't exist. The line is emptied in either case, ready for the next command.
    const Case cases[] = {
        {"help", help, true}, {"Help", idle, false}, {"help ", idle, false}, {"open door", idle, false}, {"", idle, false},
    };
    Start();
    OpenTerminal();
    EXPECT_TRUE(game.Shown("Canvas/Terminal"));
    EXPECT_TRUE(game.Shown("Canvas/ExtraPanel"));
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.command), c.answer) << '"' << c.command << '"';
        EXPECT_EQ(Menu().bse, c.known);
        EXPECT_EQ(game.Get<InputField>("Canvas/Terminal/CommandLine").text, "");
    }
    // None of these commands may have the side effects of the hidden ones, which store a console
    // value and reload the menu.
    EXPECT_EQ(game.GetApp().PendingLevel(), -1);
    EXPECT_FALSE(game.GetStore().HasKey(keys::kConsole));
}

TEST_F(MenuGlavTest, ExitLeavesNothingVisibleAndCamStartsTheCamera) {
    Start();
    OpenTerminal();
    EXPECT_EQ(Run("exit"), "Консоль активна, коснитесь для ввода: ");
    EXPECT_EQ(Shown(), std::string(16, '0'));
    // The code field still holds the access word, so the terminal button is switched on
    // again, but it sits in the hidden extra panel.
    game.Frames(30);
    EXPECT_EQ(Visible(), std::string(16, '0'));

    // A fresh start is needed because exit left no button on screen to go on with.
    Start();
    OpenTerminal();
    Run("cam");
    // This is the same state that the Look button leads to.
    EXPECT_EQ(Shown(), "0000000000011000");
}

TEST_F(MenuGlavTest, TheHiddenCommandsSwitchTheConsoleAndReloadTheMenu) {
    struct Case { const char* command; int consl; };
    for (const Case& c : {Case{"lamp vigil", 1}, Case{"console off", 0}}) {
        // The value 7 is one that neither command writes, so both the 1 and the 0 must come from
        // the command.
        Start([](Store& s) { s.SetInt(keys::kConsole, 7); });
        OpenTerminal();
        EXPECT_EQ(Run(c.command), "Привет Пикабу");
        EXPECT_EQ(game.GetStore().GetInt(keys::kConsole), c.consl);
        EXPECT_EQ(game.GetApp().PendingLevel(), 0);
        // These frames carry out the reload of level 0. The terminal then shows its idle line
        // again and is closed, so the answer above had to be read before them.
        game.Frames(2);
        EXPECT_EQ(game.Get<Text>("Canvas/Terminal/Answer").text, "Консоль активна, коснитесь для ввода: ");
        EXPECT_FALSE(game.Shown("Canvas/Terminal"));
    }
}

TEST_F(MenuGlavTest, TheCameraFliesInAlongItsViewAndHoldsOnArrival) {
    Start();
    Transform& cam = game.Find("MenuRig").transform;  // it carries the menu camera
    const Vec3 start{-187.0861f, -36.00751f, -11.3775f};
    const Vec3 arrival{-193.1162f, -37.0245f, -11.3775f};
    const Vec3 ahead = cam.Forward();
    // A positive pitch looks down, so the forward vector's y is negative: about -0.166 for 9.55
    // degrees.
    EXPECT_NEAR(ahead.y, -std::sin(9.55f * kDegToRad), 1e-4);
    int frames = 0;
    // While serch is 0 the camera is flying, and 10 means it has arrived. The cap on frames ends
    // the loop if it never does, and the assertion below then fails.
    while (Menu().serch == 0 && frames < 1200) {
        Vec3 p = cam.Position();
        // On the line from the entry point along the view, and going down.
        Vec3 off = p - start;
        // Taking away the part of the offset that lies along the view leaves the distance from the
        // line. From start to arrival the camera goes 6.03 along x and drops 1.017, a slope of
        // 0.169 that fits the 9.55 degree pitch.
        EXPECT_NEAR((off - ahead * Dot(off, ahead)).Length(), 0, 2e-3) << "frame " << frames;
        game.Frames();
        EXPECT_LE(cam.Position().y, p.y);
        ++frames;
    }
    ASSERT_EQ(Menu().serch, 10);
    EXPECT_GT(frames, 30);  // a flight, not a jump
    // Arrival must be final: a step that kept being added, or a turn, would build up over these
    // frames.
    for (int i = 0; i < 60; ++i) {
        game.Frames();
        EXPECT_NEAR(Distance(cam.Position(), arrival), 0, 1e-3);
        EXPECT_NEAR(cam.EulerAngles().x, 9.55f, 1e-3);
        EXPECT_NEAR(cam.Forward().x, -std::cos(9.55f * kDegToRad), 1e-4);
    }
}

TEST_F(MenuGlavTest, ViewpointsPutTheCameraAtFixedPoses) {
    struct Case { const char* button; int serch; Vec3 forward; Vec3 position; };
    // A sine and cosine pair gives a unit vector for a view pitched down by that angle. For 5.652
    // degrees they are about 0.098 and 0.995, so Left looks along negative z and Right along
    // positive z.
    const float c = std::cos(5.652f * kDegToRad), s = std::sin(5.652f * kDegToRad);
    const float c2 = std::cos(9.55f * kDegToRad), s2 = std::sin(9.55f * kDegToRad);
    const Case cases[] = {
        {"Canvas/LookBar/Left", 1, {0, -s, -c}, {-192.476f, -36.934f, -11.652f}},
        {"Canvas/LookBar/Right", 2, {0, -s, c}, {-192.445f, -36.934f, -10.98f}},
        {"Canvas/LookBar/Ahead", 4, {-c2, -s2, 0}, {-193.1162f, -37.0245f, -11.3775f}},
        {"Canvas/LookBack", 3, {-c2, -s2, 0}, {-193.1162f, -37.0245f, -11.3775f}},
    };
    Start();
    // The pose is read from the camera under the rig in world terms, so it includes whatever the
    // rig adds.
    Transform& cam = game.Find("MenuRig/MenuCamera").transform;
    for (const Case& k : cases) {
        // The look bar is on screen only in camera mode, and the Look button only outside it. The
        // first row enters the mode and the next ones stay in it until LookBack, which has the
        // pose of Ahead but its own serch value, 3.
        if (!game.Shown("Canvas/LookBar")) game.Press("Canvas/Main/Look");
        game.Press(k.button);
        game.Frames(20);  // the viewpoint holds; the fly-in does not take over
        EXPECT_EQ(Menu().serch, k.serch) << k.button;
        EXPECT_NEAR(Distance(cam.Position(), k.position), 0, 1e-3) << k.button;
        EXPECT_NEAR(Distance(cam.Forward(), k.forward), 0, 1e-4) << k.button;
    }
}

TEST_F(MenuGlavTest, LinkButtonsOpenTheBuildsPagesAndQuitQuits) {
    Start();
    game.Press("Canvas/Main/Info");
    // The order of the presses must match the list of addresses expected below, with OtherGames
    // standing for the games list. The addresses come from the build's settings, so the test holds
    // for whatever values a build has.
    for (const char* link : {"Group", "NewsBlog", "OtherGames", "Help"}) game.Press(std::string("Canvas/Info/Links/") + link);
    game.Press("Canvas/Info/Back");
    const BuildSettings& b = game.GetApp().Settings();
    EXPECT_EQ(game.GetApp().OpenedUrls(), (std::vector<std::string>{b.Get("url.group"), b.Get("url.newsBlog"), b.Get("url.gamesList"),
                                                                    b.Get("url.help")}));
    // Checking before the press shows that the request to quit comes from the Quit button and not
    // from one of the links.
    EXPECT_FALSE(game.GetApp().QuitRequested());
    game.Press("Canvas/Main/Frame/Quit");
    EXPECT_TRUE(game.GetApp().QuitRequested());
}

}  // namespace
}  // namespace lt::test

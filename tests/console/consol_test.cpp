// The in-game console of level 1 through the real loop: shown only while "consl" is 1,
// commands compared exactly, "ironhex" keeping the hero alive, "console off" hiding it.
#include <gtest/gtest.h>

#include <ostream>

#include "console/consol.h"
#include "hero/game_over.h"
#include "menus/main_menu.h"
#include "persistence/keys.h"

namespace lt {
namespace {

// Loads a level with a chosen stored flag, works the console by typing into its field and pressing
// its buttons, and checks the feedback text, the visible panels, the hero's state and the stored
// flag. Rig does the setup: the flag goes into the store first, the level loads, and two frames
// run before a test looks at the scene. Commands go through Rig::Enter, which runs one more frame
// so that their effects can be read straight after it.
constexpr const char* kPanel = "Canvas/Console/Panel";
constexpr const char* kPrompt = "Canvas/Console/Prompt";
constexpr const char* kInput = "Canvas/Console/Panel/Input";
constexpr const char* kEnter = "Canvas/Console/Panel/Enter";

struct Rig : test::LevelHost {
    // Level 1 with "consl" stored as given (absent when negative).
    explicit Rig(int consl = Consol::kOn, int level = 1) {
        // Must come before Load so that the level starts with the flag already stored. A negative
        // value skips the write, which gives an absent key rather than a stored 0.
        if (consl >= 0) GetStore().SetInt(keys::kConsole, consl);
        Load(level);
        Frames(2);
    }
    // Looked up again on each call, so the accessors still reach the current scene's components
    // after a test calls Load a second time.
    Consol& Console() { return Get<Consol>("Canvas/Console"); }
    Inventure& Hand() { return Get<Inventure>("Player"); }
    void Enter(const std::string& command) {
        Type(kInput, command);
        Press(kEnter);
        Frames(1);
    }
    std::string Feedback() { return Get<Text>("Canvas/Console/Panel/Feedback").text; }
};

TEST(Consol, ShowsOnlyWhileTheStoredFlagIsOne) {
    struct Case {
        const char* name;
        int consl;
        bool shown;
    };
    // The value 2 stays hidden like 0 and the absent key, so a test for "non-zero" or "present" in
    // the console would fail here.
    for (const Case& c : {Case{"switched on", 1, true}, Case{"switched off", 0, false}, Case{"never set", -1, false},
                          Case{"another value: as the level has it", 2, false}}) {
        SCOPED_TRACE(c.name);
        Rig rig(c.consl);
        EXPECT_EQ(rig.Shown(kPanel), c.shown);
        EXPECT_EQ(rig.Shown(kPrompt), c.shown);
        EXPECT_FALSE(rig.Shown("Canvas/Console/Help")) << "the folding panel starts folded";
    }
}

struct CommandCase {
    const char* name;
    const char* typed;
    const char* feedback;
    bool recognised, immortal, stillShown;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CommandCase; without it a failure would print the struct as raw bytes.
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class ConsolCommand : public testing::TestWithParam<CommandCase> {};

TEST_P(ConsolCommand, IsComparedWholeAndExactly) {
    const CommandCase& c = GetParam();
    Rig rig;
    rig.Enter(c.typed);
    EXPECT_EQ(rig.Feedback(), c.feedback);
    // True for both known commands, so it is independent of Bessmert, which "console off" leaves
    // false.
    EXPECT_EQ(rig.Console().bse, c.recognised);
    EXPECT_EQ(rig.Get<InputField>(kInput).text, "") << "the field is cleared every time";
    EXPECT_EQ(rig.Hand().Bessmert, c.immortal);
    EXPECT_EQ(rig.Shown(kPanel), c.stillShown);
    EXPECT_EQ(rig.Shown(kPrompt), c.stillShown);
    // Hiding is stored too: "console off" turns the 1 written by Rig into 0, and an unknown
    // command leaves it at 1.
    EXPECT_EQ(rig.GetStore().GetInt(keys::kConsole), c.stillShown ? 1 : 0);
}

// The first field becomes part of the test name, which GoogleTest limits to letters, digits and
// underscores and needs to be unique; hence "TrailingSpace" rather than the typed text.
INSTANTIATE_TEST_SUITE_P(
    Consol, ConsolCommand,
    testing::Values(CommandCase{"Ironhex", "ironhex", "Бессмертие", true, true, true},
                    CommandCase{"ConsoleOff", "console off", "Закрытие", true, false, false},
                    CommandCase{"CapitalC", "Console off", Consol::kUnknown, false, false, true},
                    CommandCase{"CapitalO", "console Off", Consol::kUnknown, false, false, true},
                    CommandCase{"TrailingSpace", "ironhex ", Consol::kUnknown, false, false, true},
                    CommandCase{"Empty", "", Consol::kUnknown, false, false, true}),
    [](const testing::TestParamInfo<CommandCase>& i) { return std::string(i.param.name); });

TEST(Consol, ThePromptButtonClearsTheFieldAndFoldsTheHelpInAndOut) {
    Rig rig;
    rig.Enter("what");
    // Typed but not entered: Enter would clear the field itself, and the check below has to show
    // that the prompt button does it.
    rig.Type(kInput, "half");
    rig.Press(kPrompt);
    rig.Frames(1);
    EXPECT_EQ(rig.Feedback(), Consol::kActive);
    EXPECT_EQ(rig.Get<InputField>(kInput).text, "");
    EXPECT_TRUE(rig.Shown("Canvas/Console/Help"));
    EXPECT_TRUE(rig.Shown("Canvas/Console/HelpText"));
    rig.Press(kPrompt);
    rig.Frames(1);
    EXPECT_FALSE(rig.Shown("Canvas/Console/Help"));
    EXPECT_FALSE(rig.Shown("Canvas/Console/HelpText"));
}

// "ironhex": health that reaches 0 comes back full, and no death screen, again and again.
TEST(Consol, IronhexKeepsTheHeroAliveForTheRestOfTheLevel) {
    for (bool immortal : {false, true}) {
        SCOPED_TRACE(immortal ? "ironhex" : "without it");
        Rig rig;
        rig.Hand().Heals = 40;
        if (immortal) rig.Enter("ironhex");
        EXPECT_EQ(rig.Hand().Heals, immortal ? 100 : 40) << "God: full health at once";
        for (int blow = 0; blow < 3; ++blow) {
            // More than full health, so each blow is deadly by itself; the two frames after it let
            // the health be restored before the next one.
            rig.Hand().Damag(150);
            rig.Frames(2);
        }
        EXPECT_EQ(rig.Shown("Canvas/DeathScreen"), !immortal);
        // Without the command nothing stops health at 0 or refills it: 40 - 3 * 150 = -410.
        EXPECT_EQ(rig.Hand().Heals, immortal ? 100 : -410);
        EXPECT_EQ(rig.Get<PlayerMoveController>("Player").sp > 0, immortal);
    }
}

TEST(Consol, EveryGameLevelHasIt) {
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        Rig rig(Consol::kOn, level);
        EXPECT_TRUE(rig.Shown(kPanel));
        rig.Enter("ironhex");
        EXPECT_EQ(rig.Feedback(), Consol::kImmortal);
        EXPECT_TRUE(rig.Hand().Bessmert);
    }
}

TEST(Consol, ImmortalityIsNotCarriedIntoTheNextLevel) {
    Rig rig;
    rig.Enter("ironhex");
    ASSERT_TRUE(rig.Hand().Bessmert);
    // Same store, new scene: the flag survives the load, while Bessmert lives on the hero's
    // component and starts again as false.
    rig.Load(1);
    rig.Frames(2);
    EXPECT_FALSE(rig.Hand().Bessmert);
    EXPECT_TRUE(rig.Shown(kPanel)) << "the console itself stays on";
}

}  // namespace
}  // namespace lt

// The console as the player meets it, run by the game itself: switched on at the main
// menu's terminal, "ironhex" in level 1 and the hero walks into the pit and lives (without
// it he dies there), "console off" hides it, and after a restart it is still hidden.
#include <gtest/gtest.h>

#include <cmath>

#include "support/game_run.h"

namespace lt {
namespace {

using test::Dump;
using test::GameRun;

// A tap past the intro film (the consent was given at an earlier start), the terminal
// behind the extra panel's code (its command restarts the main menu: another tap), a new game, the console's command, then off
// the stairwell ledge and back south into the open pit (reached at about 12.8 s).
std::string Script(bool ironhex) {
    std::string s = R"(0.2 touch down 900 60
0.25 touch up 900 60
0.5 press "Canvas/Main/Extra"
0.6 type "Canvas/ExtraPanel/Code" "wyv"
0.7 press "Canvas/ExtraPanel/TerminalButton"
0.8 type "Canvas/Terminal/CommandLine" "lamp vigil"
0.9 press "Canvas/Terminal/Enter"
1.1 touch down 900 60
1.15 touch up 900 60
1.6 press "Canvas/Main/NewGame"
1.7 press "Canvas/NewGame/Yes"
2.0 press "Overlay/Info/Ok"
2.1 dump "DIR/level1.json"
)";
    if (ironhex) s += R"(2.2 type "Canvas/Console/Panel/Input" "ironhex"
2.3 press "Canvas/Console/Panel/Enter"
)";
    s += R"(2.5 stick left -0.7 0.7
3.0 stick left 0 0
3.5 stick left 0.8333 0
3.88 stick left 0 0.8333
11.3 stick left 0 0
11.5 stick left 0 -0.8333
13.0 stick left 0 0
13.5 dump "DIR/pit.json"
13.6 type "Canvas/Console/Panel/Input" "console off"
13.7 press "Canvas/Console/Panel/Enter"
13.8 dump "DIR/off.json"
)";
    return s;
}

TEST(ConsoleInLevel1, SwitchedOnAtTheTerminalIronhexSurvivesThePitAndConsoleOffLasts) {
    for (bool ironhex : {true, false}) {
        SCOPED_TRACE(ironhex ? "ironhex" : "without it");
        GameRun run;
        run.Agreed();
        ASSERT_EQ(run.Run(Script(ironhex), 14, 0), 0) << run.Log();

        const Dump level1(run.Path("level1.json"));
        EXPECT_TRUE(level1.Shown("Canvas/Console/Panel")) << "switched on by the terminal";

        const Dump pit(run.Path("pit.json"));
        EXPECT_EQ(pit.Shown("Canvas/DeathScreen"), !ironhex);
        if (ironhex) {
            EXPECT_EQ(pit.Fields("Player", "Inventure")["Heals"].get<float>(), 100);
            EXPECT_GT(pit.Fields("Player", "PlayerMoveController")["sp"].get<float>(), 0) << "still walking";
            EXPECT_NEAR(pit.Pos("Player", 1), pit.Pos("DeathPit/Respawn", 1), 0.3f) << "put back beside the pit";
            EXPECT_LT(std::abs(pit.Pos("Player", 2) - pit.Pos("DeathPit/Respawn", 2)), 1.5f);
        } else {
            EXPECT_NEAR(pit.Pos("Player", 1), pit.Pos("DeathPit/ParkingSpot", 1), 0.5f) << "dead, parked below the pit";
        }

        const Dump off(run.Path("off.json"));
        EXPECT_FALSE(off.Shown("Canvas/Console/Panel")) << "\"console off\" hides it at once";

        // The game again on the same store, straight into level 1.
        ASSERT_EQ(run.Run(R"(0.5 dump "DIR/restart.json"
)", 1), 0) << run.Log();
        const Dump restart(run.Path("restart.json"));
        EXPECT_FALSE(restart.Shown("Canvas/Console/Panel"));
        EXPECT_FALSE(restart.Shown("Canvas/Console/Prompt"));
    }
}

}  // namespace
}  // namespace lt

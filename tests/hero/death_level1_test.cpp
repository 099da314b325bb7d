// Level 1 as the player meets it, run by the game itself: the flashlight drains the
// battery, the hero walks off the stairwell ledge and into the open sump below it, takes
// a second chance by watching the video to its end, and is back on the ledge, walking
// slower. Every death stores the rating countdown.
#include <gtest/gtest.h>

#include <cmath>

#include "support/game_run.h"

namespace lt {
namespace {

using test::Dump;
using test::GameRun;

constexpr const char* kScript = R"(# flashlight in hand until the battery is empty (133 1/3 s)
0.5 press "Canvas/Equipment/FlashlightButton"
136 dump "DIR/drained.json"
# north through the door and the corridor, off the broken railing onto the lower floor
136 stick left 0 0.8333
146 stick left 0 -0.8333
# back south under the ledge, into the sump
153 stick left 0 0
153 dump "DIR/dead.json"
# the death video is over by now; this one is watched to the end
154 advert finished
154.5 press "Canvas/DeathScreen/SecondChance"
155 dump "DIR/revived.json"
155 stick left 0 0.8333
)";

TEST(DeathInLevel1, DrainedFallenIntoThePitAndBackAtTheRespawnPointWalkingAt2Point7) {
    GameRun run;
    ASSERT_EQ(run.Run(kScript, 156), 0) << run.Log();

    const Dump drained(run.Path("drained.json"));
    EXPECT_LE(drained.Fields("Player", "Inventure")["Betere"].get<float>(), 0);

    const Dump dead(run.Path("dead.json"));
    EXPECT_TRUE(dead.Shown("Canvas/DeathScreen"));
    EXPECT_TRUE(dead.Fields("Death", "GameOver")["Smer"].get<bool>()) << "a death in the pit";
    EXPECT_EQ(dead.Fields("Player", "PlayerMoveController")["sp"].get<float>(), 0);
    EXPECT_NEAR(dead.Pos("Player", 1), dead.Pos("DeathPit/ParkingSpot", 1), 0.5f) << "parked below the sump";

    const Dump revived(run.Path("revived.json"));
    EXPECT_FALSE(revived.Shown("Canvas/DeathScreen"));
    EXPECT_EQ(revived.Fields("Player", "Inventure")["Heals"].get<float>(), 100);
    EXPECT_EQ(revived.Fields("Player", "PlayerMoveController")["sp"].get<float>(), 2.7f);
    EXPECT_LT(std::hypot(revived.Pos("Player", 0) - revived.Pos("DeathPit/Respawn", 0),
                         revived.Pos("Player", 2) - revived.Pos("DeathPit/Respawn", 2)), 0.2f);
    EXPECT_NEAR(revived.Pos("Player", 1), revived.Pos("DeathPit/Respawn", 1), 0.3f);

    // One more second of walking, at the slower pace.
    const Dump end(run.Path("end.json"));
    EXPECT_EQ(end.Fields("Player", "PlayerMoveController")["speedMovements"].get<float>(), 2.7f);
    EXPECT_GT(end.Pos("Player", 2) - revived.Pos("Player", 2), 1.0f);
    EXPECT_LT(end.Pos("Player", 2) - revived.Pos("Player", 2), 2.8f);

    if (!GameRun::HaveSqliteClient()) GTEST_SKIP() << "no sqlite3 client to read the store with";
    const std::string row = run.Sql("SELECT key, kind FROM settings WHERE key = 'Timmer'");
    EXPECT_NE(row.find("Timmer"), std::string::npos) << row;
}

}  // namespace
}  // namespace lt

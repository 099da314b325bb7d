// Level 1 as the player meets the noclip offer, run by the game itself twice on one data
// folder: a video watched to its end unlocks noclip at once and it is still unlocked after
// a restart; one closed early unlocks nothing, then or after the restart.
#include <gtest/gtest.h>

#include "support/game_run.h"

namespace lt {
namespace {

using test::Dump;
using test::GameRun;

struct Case {
    const char* name;
    const char* ending;
    bool unlocked;
};

TEST(NoclipOfferInLevel1, AWatchedVideoUnlocksAtOnceAndForGoodAClosedOneNothing) {
    const Case cases[] = {{"watched to the end", "finished", true}, {"closed early", "skipped", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRun run;
        // The offer's video is asked for a second into the level and has loaded by 2.5 s.
        const std::string first = std::string("2.5 advert ") + c.ending + R"(
2.5 press "Canvas/Offers/Noclip"
2.6 dump "DIR/after.json"
)";
        ASSERT_EQ(run.Run(first, 3), 0) << run.Log();
        const Dump after(run.Path("after.json"));
        EXPECT_EQ(after.Shown("Canvas/Hud/Noclip"), c.unlocked) << "at once, without a reload";
        EXPECT_NE(after.Shown("Canvas/Offers/Noclip"), c.unlocked);
        for (const auto& comp : after.Object("Player/Camera")["components"]) {
            if (comp["type"] == "AudioListener") {
                EXPECT_TRUE(comp["enabled"].get<bool>()) << "the sound is back";
            }
        }

        // The game again, on the same store: the control the level start shows, and using it.
        const std::string second = c.unlocked ? R"(0.5 dump "DIR/restart.json"
0.6 press "Canvas/Hud/Noclip/NoclipOn"
)"
                                              : R"(0.5 dump "DIR/restart.json"
)";
        ASSERT_EQ(run.Run(second, 1), 0) << run.Log();
        const Dump restart(run.Path("restart.json"));
        EXPECT_EQ(restart.Shown("Canvas/Hud/Noclip"), c.unlocked);
        EXPECT_NE(restart.Shown("Canvas/Offers/Noclip"), c.unlocked);
        if (c.unlocked) {
            const Dump end(run.Path("end.json"));
            EXPECT_TRUE(end.Fields("Player", "PlayerMoveController")["noclipActivated"].get<bool>());
        }
    }
}

}  // namespace
}  // namespace lt

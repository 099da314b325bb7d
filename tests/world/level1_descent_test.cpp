// Level 1 played through the descent: the elevator ride in its stages, the stairwell's
// waypoint chain with the compass goals, and the maze's checkpoints and exit, all on the
// real level through the whole game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "equipment/compas.h"
#include "persistence/keys.h"
#include "support/level_host.h"
#include "platform/audio/audio.h"
#include "platform/ui/text.h"
#include "world/lab_end.h"
#include "world/lift_scr.h"
#include "world/locacia.h"
#include "world/shar_whn.h"

namespace lt::test::world {
namespace {

// From the main menu's new game, as a player who agreed to the policy at an earlier start.
TEST(Level1Descent, RidesTheElevatorClimbsTheStairwellChainAndLeavesTheMaze) {
    LevelHost host;
    host.GetStore().SetString(keys::kPrivacyPolicy, "Yes");
    host.GetStore().SetString(keys::kLanguage, "EN");
    host.Script("tests/world/scripts/level1_descent.txt");
    host.Load(0);
    ASSERT_TRUE(host.RunUntil([&] { return host.GetApp().LevelIndex() == 1; }, 2)) << "no new game from the main menu";
    EXPECT_EQ(host.GetStore().GetString(keys::kSlotRequest), keys::kNewGameRequest);
    Scene* scene = &host.GetScene();
    auto get = [&](const char* path) { return scene->Find(path); };
    LiftScr& lift = *get("Lift")->GetComponent<LiftScr>();
    Compas& compass = *get("Canvas/Equipment/Panel/Compass")->GetComponent<Compas>();
    Locacia& stairwell = *get("Stairs/Stack")->GetComponent<Locacia>();
    const Text& floor = *get("Canvas/LiftDisplay/Floor")->GetComponent<Text>();
    const std::string firstGoal = compass.Target->Path();

    // The ride's stages, in the order they were first seen, what the indicator showed, the
    // compass goals, and what is left of level 1 when the door takes the hero to level 2.
    std::vector<std::string> stages, shown, goals;
    auto note = [](std::vector<std::string>& list, const std::string& s) {
        if (list.empty() || list.back() != s) list.push_back(s);
    };
    bool loopedWhileClimbing = false, bottom = false, spiders = false, looping = true;
    bool checkpoints = false, burst = false;
    float carried = 0;
    Vec3 hero;
    while (host.Elapsed() < 94) {
        host.Frame(1.0f / 60);
        if (host.GetEngine().app.LevelIndex() != 1) break;
        if (!lift.ddr1 && !lift.ddr2 && !lift.punkt1) note(stages, "descent");
        if (lift.punkt1 && lift.het) note(stages, "blackout");
        if (lift.punkt2) note(stages, "second descent");
        if (lift.punkt3) note(stages, "bottom");
        note(shown, floor.text);
        note(goals, compass.Target->Path());
        loopedWhileClimbing |= stairwell.podt;
        bottom = lift.punkt3;
        spiders = !lift.atPauk;
        looping = stairwell.podt;
        carried = get("Stairs/P3")->transform.Position().y;
        const LabEnd& exit = *get("Maze/ExitPad")->GetComponent<LabEnd>();
        checkpoints = exit.a && exit.b && exit.c;
        burst = get("MazeExit/Balloon")->GetComponent<SharWhn>()->speed == 0;
        hero = get("Player")->transform.Position();
    }
    EXPECT_EQ(stages, (std::vector<std::string>{"descent", "blackout", "second descent", "bottom"}));
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "-1", "X", "-1", "-2", "-3", "-4"}));
    EXPECT_TRUE(bottom);
    EXPECT_TRUE(spiders) << "the spiders came";

    // Each stage is heard, in order.
    std::vector<std::string> heard;
    for (const std::string& clip : host.GetEngine().services.audio->PlayedClips())
        if (clip == "lift_hum.ogg" || clip == "laughter.ogg" || clip == "spiders.ogg") heard.push_back(clip);
    EXPECT_EQ(heard, (std::vector<std::string>{"lift_hum.ogg", "laughter.ogg", "spiders.ogg", "lift_hum.ogg"}));

    // The waypoints handed the compass its goals one after the other, and the chain ended
    // the looping after the piece below had been carried up.
    EXPECT_EQ(goals, (std::vector<std::string>{firstGoal, "Stairs/Way1", "Stairs/Way2", "Stairs/Way3", "MazeExit/DescentExit/Door"}));
    EXPECT_TRUE(loopedWhileClimbing);
    EXPECT_FALSE(looping);
    EXPECT_GT(carried, 0) << "the lowest piece, at -18.7 at the start, was carried up to the top";

    // Out of the maze, in its exit room, where the balloon burst, and through the door to
    // the second level.
    EXPECT_TRUE(checkpoints);
    EXPECT_TRUE(burst);
    const auto& clips = host.GetEngine().services.audio->PlayedClips();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "balloon_pop.ogg"), 1) << "the burst is heard, once";
    EXPECT_GT(hero.z, 60) << "beyond the maze";
    EXPECT_EQ(host.GetEngine().app.LevelIndex(), 2);
}

}  // namespace
}  // namespace lt::test::world

// Level 1 played through the descent: the elevator ride in its stages, the stairwell's
// waypoint chain with the compass goals, and the maze's checkpoints and exit, all on the
// real level through the whole game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "equipment/compas.h"
#include "platform/app/game_files.h"
#include "platform/app/host.h"
#include "platform/audio/audio.h"
#include "platform/ui/text.h"
#include "world/lab_end.h"
#include "world/lift_scr.h"
#include "world/locacia.h"
#include "world/shar_whn.h"

namespace lt::test::world {
namespace {

TEST(Level1Descent, RidesTheElevatorClimbsTheStairwellChainAndLeavesTheMaze) {
    HostDef def;
    def.headless = true;
    def.echoLog = false;
    def.levelsDir = GameRoot() + "/levels";
    Host host(def);
    host.GetEngine().LoadLevel(1);
    host.SetScript(LoadScript(GameRoot() + "/tests/world/scripts/level1_descent.txt"));
    Scene* scene = &host.GetScene();
    auto get = [&](const char* path) { return scene->Find(path); };
    LiftScr& lift = *get("Lift")->GetComponent<LiftScr>();
    Compas& compass = *get("Canvas/Equipment/Panel/Compass")->GetComponent<Compas>();
    Locacia& stairwell = *get("Stairs/Stack")->GetComponent<Locacia>();
    const Text& floor = *get("Canvas/LiftDisplay/Floor")->GetComponent<Text>();
    GameObject* const firstGoal = compass.Target.Get();

    // The ride's stages, in the order they were first seen, and what the indicator showed.
    std::vector<std::string> stages;
    auto see = [&](const std::string& s) {
        if (stages.empty() || stages.back() != s) stages.push_back(s);
    };
    std::vector<std::string> shown;
    std::vector<GameObject*> goals;
    bool loopedWhileClimbing = false;
    while (host.Elapsed() < 93) {
        host.Frame(1.0f / 60);
        ASSERT_EQ(&host.GetScene(), scene) << "the level was never left";
        if (!lift.ddr1 && !lift.ddr2 && !lift.punkt1) see("descent");
        if (lift.punkt1 && lift.het) see("blackout");
        if (lift.punkt2) see("second descent");
        if (lift.punkt3) see("bottom");
        if (shown.empty() || shown.back() != floor.text) shown.push_back(floor.text);
        if (goals.empty() || goals.back() != compass.Target.Get()) goals.push_back(compass.Target.Get());
        loopedWhileClimbing |= stairwell.podt;
    }
    EXPECT_EQ(stages, (std::vector<std::string>{"descent", "blackout", "second descent", "bottom"}));
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "-1", "X", "-1", "-2", "-3", "-4"}));
    EXPECT_TRUE(lift.punkt3);
    EXPECT_FALSE(lift.atPauk) << "the spiders came";

    // Each stage is heard, in order.
    std::vector<std::string> heard;
    for (const std::string& clip : host.GetEngine().services.audio->PlayedClips())
        if (clip == "lift_hum.ogg" || clip == "laughter.ogg" || clip == "spiders.ogg") heard.push_back(clip);
    EXPECT_EQ(heard, (std::vector<std::string>{"lift_hum.ogg", "laughter.ogg", "spiders.ogg", "lift_hum.ogg"}));

    // The waypoints handed the compass its goals one after the other, and the chain ended
    // the looping.
    ASSERT_GE(goals.size(), 5u);
    EXPECT_EQ(goals[0], firstGoal);
    const char* chain[] = {"Stairs/Way1", "Stairs/Way2", "Stairs/Way3", "MazeExit/Door"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(goals[static_cast<std::size_t>(i) + 1], get(chain[i])) << chain[i];
    EXPECT_TRUE(loopedWhileClimbing);
    EXPECT_FALSE(stairwell.podt);
    EXPECT_GT(get("Stairs/P3")->transform.Position().y, get("Stairs/P0")->transform.Position().y - 7)
        << "the piece below was carried up";

    // Out of the maze, in its exit room, where the balloon burst.
    const LabEnd& exit = *get("Maze/ExitPad")->GetComponent<LabEnd>();
    EXPECT_TRUE(exit.a && exit.b && exit.c);
    const Vec3 hero = get("Player")->transform.Position();
    const Vec3 door = get("MazeExit/Door")->transform.Position();
    EXPECT_LT(Distance({hero.x, 0, hero.z}, {door.x, 0, door.z}), 1.5f);
    EXPECT_FLOAT_EQ(get("MazeExit/Balloon")->GetComponent<SharWhn>()->speed, 0);

    // The dump carries the same story for a check from outside.
    const std::string path = ::testing::TempDir() + "/lintara_level1_descent_dump.json";
    host.Dump(path);
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace lt::test::world

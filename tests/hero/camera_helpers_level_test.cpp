// The camera helpers where the game places them: the start room's security camera turns
// to follow the hero's head and its lamp always faces him, and every game level caps the
// frame rate at 30.
#include <gtest/gtest.h>

#include <string>

#include "platform/loop/time.h"
#include "support/level_host.h"

namespace lt::test {
namespace {

TEST(StartRoomWatcher, FollowsTheHerosHeadAndShowsHimItsLamp) {
    LevelHost game;
    game.Load(1);
    game.Frames(2);
    for (Vec3 spot : {Vec3{-2.5f, 0.93f, 8}, Vec3{2, 0.93f, 12}}) {
        game.Find("Player").transform.SetPosition(spot);
        game.Frames(3);
        const Vec3 head = game.Find("Player/Camera").transform.Position();
        const Transform& watcher = game.Find("Watcher/Head").transform;
        const Vec3 towards = (head - watcher.Position()).Normalized();
        EXPECT_GT(Dot(watcher.Forward(), towards), 0.999f) << "the camera looks past the hero at " << spot.x << " " << spot.z;
        const Transform& lamp = game.Find("Watcher/Head/Led").transform;
        EXPECT_GT(Dot(lamp.Forward(), (head - lamp.Position()).Normalized()), 0.999f) << "the lamp turns away";
    }
}

TEST(FrameRate, EveryLevelWithTheHeroCapsItAtThirty) {
    for (int level : {1, 2, 3}) {
        LevelHost game;
        game.Load(level);
        game.Frames();
        EXPECT_EQ(game.GetEngine().time.targetFrameRate, 30) << "level " << level;
    }
}

}  // namespace
}  // namespace lt::test

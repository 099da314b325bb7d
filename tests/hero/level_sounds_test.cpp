// What the first walk of level 1 sounds like, read from the dump's record of sounds: the
// hero's steps down the corridor and the crowbar's pick-up.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>


#include "support/level_host.h"

namespace lt::test {
namespace {

TEST(Level1Sounds, TheWalkIsHeardStepByStepAndThePickUpIsHeard) {
    LevelHost host;
    host.Load(1);
    host.Script("tests/hero/scripts/level1_crowbar_drop.txt");
    host.RunTo(15);

    const nlohmann::json dump = host.Dump();

    int steps = 0, pickUps = 0;
    for (const auto& s : dump["sounds"]) {
        if (s["source"] == "Player/Steps") ++steps;
        if (s["clip"] == "pickup.ogg") ++pickUps;
    }
    // About 30 m walked at 0.75 m a step; none while standing at the crowbar.
    EXPECT_GT(steps, 20) << dump["sounds"];
    EXPECT_EQ(pickUps, 1) << "the crowbar, once";
}

}  // namespace
}  // namespace lt::test

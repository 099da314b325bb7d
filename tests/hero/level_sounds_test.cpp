// What the first walk of level 1 sounds like, read from the dump's record of sounds: the
// hero's steps down the corridor and the crowbar's pick-up.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "platform/app/game_files.h"
#include "platform/app/host.h"

namespace lt::test {
namespace {

TEST(Level1Sounds, TheWalkIsHeardStepByStepAndThePickUpIsHeard) {
    HostDef def;
    def.headless = true;
    def.echoLog = false;
    def.levelsDir = GameRoot() + "/levels";
    Host host(def);
    host.GetEngine().LoadLevel(1);
    host.SetScript(LoadScript(GameRoot() + "/tests/hero/scripts/level1_crowbar_drop.txt"));
    while (host.Elapsed() < 15) host.Frame(1.0f / 60);

    const std::string path = (std::filesystem::temp_directory_path() / "lintara_level1_sounds_dump.json").string();
    host.Dump(path);
    nlohmann::json dump;
    std::ifstream(path) >> dump;
    std::filesystem::remove(path);

    int steps = 0, pickUps = 0;
    for (const auto& s : dump["sounds"]) {
        if (s["source"] == "Player/Steps") ++steps;
        if (s["clip"] == "pickup.wav") ++pickUps;
    }
    // About 30 m walked at 0.75 m a step; none while standing at the crowbar.
    EXPECT_GT(steps, 20) << dump["sounds"];
    EXPECT_EQ(pickUps, 1) << "the crowbar, once";
}

}  // namespace
}  // namespace lt::test

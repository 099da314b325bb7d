// The game finds its levels and assets by itself: from $LINTARA_ROOT, else from where the
// program lies, whatever folder it is started in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/app/game_files.h"

namespace lt {
namespace {

// Runs the game headless in `cwd` and returns the names of the dumped level's root objects.
std::vector<std::string> RootsOfARun(const std::string& cwd, const std::string& env) {
    std::string dump = cwd + "/dump.json";
    std::filesystem::remove(dump);
    std::string cmd = "cd " + cwd + " && " + env + " " + LINTARA_BINARY + " --headless --seconds 0.05 --data " + cwd +
                      "/data --dump " + dump + " >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::vector<std::string> roots;
    std::ifstream in(dump);
    if (!in) return roots;
    const nlohmann::json level = nlohmann::json::parse(in);
    for (auto& o : level["objects"])
        if (o["path"] == o["name"]) roots.push_back(o["name"]);
    return roots;
}

std::string Scratch(const std::string& name) {
    std::string dir = ::testing::TempDir() + "/lintara_game_files_" + name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

TEST(GameFiles, ThisBuildFindsTheGamesFolder) {
    EXPECT_TRUE(std::filesystem::exists(LevelsDir() + "/0.json"));
    EXPECT_TRUE(std::filesystem::exists(AssetPath("build-settings.json")));
}

TEST(GameFiles, TheGameStartedElsewhereFindsItsOwnLevels) {
    std::string cwd = Scratch("elsewhere");
    std::vector<std::string> roots = RootsOfARun(cwd, "env -u LINTARA_ROOT");
    EXPECT_FALSE(roots.empty());
    EXPECT_EQ(std::count(roots.begin(), roots.end(), "FromTheVariable"), 0);
}

TEST(GameFiles, TheVariableNamesTheFolderOfLevelsAndAssets) {
    std::string root = Scratch("root");
    std::filesystem::create_directories(root + "/levels");
    std::filesystem::create_directories(root + "/assets");
    std::ofstream(root + "/levels/0.json") << R"({"objects": [{"name": "FromTheVariable"}]})";
    std::ofstream(root + "/assets/build-settings.json") << "{}";
    EXPECT_EQ(RootsOfARun(Scratch("cwd"), "LINTARA_ROOT=" + root), std::vector<std::string>{"FromTheVariable"});
}

}  // namespace
}  // namespace lt

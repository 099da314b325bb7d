// The loop visits only the objects whose components have the callback it runs, and keeps
// those lists from frame to frame. A walk through the first level with the lists and one
// through every object and component leave the same scene behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/app/game_files.h"
#include "platform/app/host.h"
#include "platform/app/script.h"

namespace lt::test {
namespace {

std::string DumpAfterWalk(bool everyObject, const std::string& path) {
    HostDef def;
    def.echoLog = false;
    Host host(def);
    host.SetScript(LoadScript(GameRoot() + "/bench/walks/level1.txt"));
    host.GetEngine().LoadLevel(1);
    host.GetScene().visitEveryObject = everyObject;
    for (int f = 0; f < 12 * 60; ++f) host.Frame(1.0f / 60);
    host.Dump(path);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FramePasses, TheFirstLevelsWalkEndsTheSameWithAndWithoutTheCallLists) {
    const std::string dir = ::testing::TempDir();
    const std::string listed = DumpAfterWalk(false, dir + "/passes_listed.json");
    const std::string every = DumpAfterWalk(true, dir + "/passes_every.json");
    ASSERT_GT(listed.size(), 1000u);
    EXPECT_TRUE(listed == every) << "the dumps differ: compare " << dir << "/passes_listed.json and passes_every.json";
}

}  // namespace
}  // namespace lt::test

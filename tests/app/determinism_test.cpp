// The game is deterministic: the first playable run, scripted and seeded, played by two
// separate processes, leaves the same scene behind, byte for byte. A different seed
// leaves another, so the comparison sees what the random source decides.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "persistence/keys.h"
#include "platform/app/game_files.h"
#include "platform/loop/log.h"
#include "platform/store/store.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

std::uint64_t Fnv1a(const std::string& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

class Determinism : public ::testing::Test {
protected:
    fs::path root = fs::path(::testing::TempDir()) / "lintara_determinism";
    void SetUp() override { fs::remove_all(root); }
    void TearDown() override { fs::remove_all(root); }

    // One whole run of the game binary in a fresh data folder, with the language and the
    // sensitivity stored as the first-run script expects; returns the final dump.
    std::string Play(const std::string& name, std::uint64_t seed) {
        const fs::path data = root / name;
        fs::create_directories(data);
        {
            Log log;
            auto store = OpenFileStore((data / "settings.db").string(), log);
            store->SetString(keys::kPrivacyPolicy, "Yes");  // as first_run.script expects
            store->SetString(keys::kLanguage, "EN");
            store->SetFloat(keys::kSensitivity, 55);
            store->Commit();
        }
        const fs::path dump = data / "end.json";
        const std::string command = std::string(LINTARA_BINARY) + " --headless --level 0 --seconds 19 --seed " +
                                    std::to_string(seed) + " --levels " + GameRoot() + "/levels --data " +
                                    data.string() + " --script " + GameRoot() + "/tests/menus/first_run.script" +
                                    " --dump " + dump.string() + " > " + (data / "run.log").string() + " 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name << ": the run failed, see " << data / "run.log";
        std::stringstream bytes;
        bytes << std::ifstream(dump).rdbuf();
        EXPECT_FALSE(bytes.str().empty()) << name << ": no dump";
        return bytes.str();
    }
};

TEST_F(Determinism, TheSameSeedGivesTheSameFirstRunInAnotherProcess) {
    const std::string first = Play("first", 7);
    const std::string second = Play("second", 7);
    const std::string other = Play("other-seed", 8);
    EXPECT_EQ(Fnv1a(first), Fnv1a(second)) << "two runs with seed 7 left different scenes";
    EXPECT_EQ(first, second);
    EXPECT_NE(Fnv1a(first), Fnv1a(other)) << "seed 8 left the same scene as seed 7: the dump does not show the draws";
}

}  // namespace
}  // namespace lt::test

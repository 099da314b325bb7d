// The game is deterministic: the first playable run, scripted and seeded, played by two
// separate processes, leaves the same scene behind, byte for byte. A different seed
// leaves another, so the comparison sees what the random source decides.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "persistence/keys.h"
#include "platform/store/store.h"
#include "support/game_run.h"

namespace lt::test {
namespace {

std::uint64_t Fnv1a(const std::string& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

class Determinism : public ::testing::Test {
protected:
    // One whole run of the game binary in a fresh data folder, with the language and the
    // sensitivity stored as the first-run script expects; returns the final dump.
    std::string Play(const std::string& name, std::uint64_t seed) {
        GameRun run;
        run.Prepare([](Store& store) {
            store.SetString(keys::kPrivacyPolicy, "Yes");  // as first_run.script expects
            store.SetString(keys::kLanguage, "EN");
            store.SetFloat(keys::kSensitivity, 55);
        });
        EXPECT_EQ(run.RunFile("tests/menus/first_run.script", 19, 0, "--seed " + std::to_string(seed)), 0)
            << name << ": the run failed:\n" << run.Log();
        std::stringstream bytes;
        bytes << std::ifstream(run.Path("end.json")).rdbuf();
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

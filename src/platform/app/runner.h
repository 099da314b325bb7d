#pragma once
// The game's command line, the same headless and in a window:
//   lintara [--headless] [--data DIR] [--levels DIR] [--level N] [--seconds S] [--seed K]
//           [--window WxH] [--script FILE] [--record FILE] [--dump FILE] [--screenshot FILE]
//           [--measure]
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services/advert_overlay.h"

namespace lt {

struct RunOptions {
    bool headless = false;
    std::string dataDir;    // the player's data folder; the platform's preference path when empty
    std::string levelsDir;  // levels/ of the game when empty
    int level = 0;
    std::optional<double> seconds;  // run until quit when absent (headless: 10 s)
    std::uint64_t seed = 1;
    int width = 1280, height = 720;
    std::string script;
    std::string record;  // writes what the player did as a script that replays the run
    std::string dump;
    std::string screenshot;
    // Measures frames 60..660 (fixed steps 60..660 headless), prints one JSON line of
    // figures on standard output and ends the run.
    bool measure = false;
    std::optional<int> quality;  // the picture quality held for the whole run
    // A window's frames follow one another as fast as they draw, with no wait for the
    // frame rate: a scripted run (the tour) ends sooner, frame for frame the same.
    bool unpaced = false;
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the game hands the platform when it starts.
struct GameHooks {
    AdvertWordingSource advertWording;  // the simulated adverts' words in the player's language
};

RunOptions ParseOptions(const std::vector<std::string>& args);
const char* Usage();
// Runs the game; returns the process exit code. Errors are printed, never thrown.
int RunGame(const RunOptions& options, const GameHooks& hooks = {});
// Runs one part of a run, printing a level-file, script or other error as a run does;
// 1 after an error, else what the part returned.
int RunReported(const std::function<int()>& part);
int RunGameMain(int argc, char** argv, const GameHooks& hooks = {});

}  // namespace lt

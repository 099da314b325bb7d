#include "platform/app/runner.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "platform/app/browser_loop.h"
#include "platform/app/host.h"
#include "platform/app/measure.h"
#include "platform/app/recorder.h"
#include "platform/level/level_loader.h"
#include "platform/render/gl_program.h"
#include "platform/render/renderer.h"

namespace lt {

namespace {

std::string DataDir(const RunOptions& o) {
    if (!o.dataDir.empty()) return o.dataDir;
    char* pref = SDL_GetPrefPath("Lintara", "Lintara");
    if (!pref) {
        std::fprintf(stderr, "lintara: no data folder (%s); settings and saves are kept in memory for this run only\n", SDL_GetError());
        return "";
    }
    std::string dir = pref;
    SDL_free(pref);
    return dir;
}

// Runs the measured stretch: frames 60..660 in a window, fixed steps 60..660 headless,
// with no frame cap, then prints the figures. A scripted walk steps 1/60 s a frame, as
// every scripted run does, so each run draws the same frames however fast the machine is.
void MeasureRun(Host& host, const RunOptions& o) {
    using Clock = std::chrono::steady_clock;
    Engine& engine = host.GetEngine();
    engine.measureSteps = true;
    engine.time.targetFrameRate = -1;
    Measurement m;
    m.headless = o.headless;
    const int first = 60, last = 660;
    std::size_t stepAtFirst = 0, stepAtLast = 0;
    GlCounts counted = CountedGl();
    auto last_ = Clock::now();  // start of the previous frame
    for (long long frame = 0;; ++frame) {
        auto start = Clock::now();
        double prevMs = std::chrono::duration<double, std::milli>(start - last_).count();
        if (frame > first && frame <= last) {
            m.frameMs.push_back(prevMs);
            m.drawsPerFrame.push_back(static_cast<double>(CountedGl().draws - counted.draws));
            m.programSwitchesPerFrame.push_back(static_cast<double>(CountedGl().programSwitches - counted.programSwitches));
        }
        counted = CountedGl();
        last_ = start;
        if (frame == first) stepAtFirst = engine.fixedStepMs.size();
        if (frame == last) stepAtLast = engine.fixedStepMs.size();
        if (!o.headless && frame >= last) break;
        if (o.headless && engine.fixedStepMs.size() >= static_cast<std::size_t>(last)) break;
        // Headless frames keep the fixed 1/60 s; a window gives its frames the time they took.
        float dt = 1.0f / 60;
        if (!o.headless && frame > 0 && o.script.empty()) dt = std::clamp(static_cast<float>(prevMs / 1000.0), 1e-4f, 0.1f);
        if (!host.Frame(dt)) break;
        if (frame == 0) {
            m.startupMs = MillisecondsSinceProcessStart();
            m.firstFrameUnixMs = UnixMilliseconds();
        }
    }
    if (o.headless) {
        auto& all = engine.fixedStepMs;
        if (all.size() > static_cast<std::size_t>(first))
            m.stepMs.assign(all.begin() + first, all.begin() + static_cast<long>(std::min<std::size_t>(all.size(), last)));
    } else {
        auto& all = engine.fixedStepMs;
        m.stepMs.assign(all.begin() + static_cast<long>(stepAtFirst), all.begin() + static_cast<long>(std::max(stepAtFirst, stepAtLast)));
    }
    std::printf("%s\n", MeasurementJson(m).c_str());
    std::fflush(stdout);
}

// How to replay a record: the options that shape the run, as a comment.
std::string RecordHeader(const RunOptions& o) {
    std::string h = "# recorded by lintara; replay with: lintara --headless --level " + std::to_string(o.level) + " --seed " + std::to_string(o.seed) +
                    " --window " + std::to_string(o.width) + "x" + std::to_string(o.height) + " --script THIS_FILE";
    if (!o.levelsDir.empty()) h += " --levels " + o.levelsDir;
    return h + "\n# (with the same data folder as the recorded run, in the state it was in then)";
}

// What a run leaves behind: the dump, the store on the disk; 1 when settings were lost.
int Finish(Host& host, const RunOptions& o) {
    Engine& engine = host.GetEngine();
    if (!o.dump.empty()) host.Dump(o.dump);
    // Settings the player changed that never reached the disk are a failed run, not a
    // quiet exit: the store has said which file and why.
    engine.Shutdown();
    if (const std::size_t lost = engine.GetStore().UnsavedKeys()) {
        std::fprintf(stderr, "lintara: %zu settings could not be saved\n", lost);
        return 1;
    }
    return 0;
}

int Run(const RunOptions& o, const GameHooks& hooks) {
    HostDef def;
    def.advertWording = hooks.advertWording;
    def.headless = o.headless;
    def.width = o.width;
    def.height = o.height;
    def.seed = o.seed;
    def.levelsDir = o.levelsDir;
    def.dataDir = DataDir(o);
    auto hostOwner = std::make_unique<Host>(def);
    Host& host = *hostOwner;
    if (!o.script.empty()) host.SetScript(LoadScript(o.script));
    if (!o.record.empty()) host.Record(std::make_unique<InputRecorder>(o.record, RecordHeader(o)));
    Engine& engine = host.GetEngine();
    if (o.quality) engine.services.renderer->HoldQuality(*o.quality);
    engine.LoadLevel(o.level);

    if (o.measure) {
        MeasureRun(host, o);
    } else if (o.headless) {
        // Fixed frame time: the same run every time, as fast as the machine goes.
        double seconds = o.seconds.value_or(10.0);
        long long frames = static_cast<long long>(seconds * 60.0 + 0.5);
        for (long long i = 0; i < frames; ++i)
            if (!host.Frame(1.0f / 60)) break;
#ifdef __EMSCRIPTEN__
    } else {
        // The browser calls every frame; this returns at once and the host lives on.
        RunInBrowser(std::move(hostOwner), o, Finish);
        return 0;
#else
    } else {
        using Clock = std::chrono::steady_clock;
        auto last = Clock::now();
        double played = 0;
        // A recorded or scripted run steps 1/60 s a frame, as its headless replay does, so
        // --seconds and the script's times count the same game frames however slowly the
        // window draws; a player's run follows the wall clock.
        const bool gameFrames = !o.record.empty() || !o.script.empty();
        const long long frames = o.seconds ? static_cast<long long>(*o.seconds * 60.0 + 0.5) : 0;
        if (engine.time.targetFrameRate <= 0) engine.time.targetFrameRate = 60;
        for (long long frame = 0;; ++frame) {
            auto now = Clock::now();
            float dt = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
            if (dt <= 0) dt = 1.0f / 1000;
            if (gameFrames) dt = 1.0f / 60;
            last = now;
            bool lastFrame = o.seconds && (gameFrames ? frame + 1 >= frames : played + dt >= *o.seconds);
            if (lastFrame && !o.screenshot.empty()) {
                // Drawn before it is presented, so the capture is this frame.
                host.SetScreenshotOnNextFrame(o.screenshot);
            }
            if (!host.Frame(dt) || lastFrame) break;
            played += dt;
            if (int fps = engine.time.targetFrameRate; fps > 0 && !o.unpaced) {
                auto next = now + std::chrono::duration<double>(1.0 / fps);
                std::this_thread::sleep_until(next);
            }
        }
#endif
    }
    return Finish(host, o);
}

}  // namespace

int RunReported(const std::function<int()>& part) {
    try {
        return part();
    } catch (const LevelError& e) {
        std::fprintf(stderr, "lintara: level file problem: %s\n", e.what());
    } catch (const ScriptError& e) {
        std::fprintf(stderr, "lintara: script problem: %s\n", e.what());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lintara: %s\n", e.what());
    }
    return 1;
}

int RunGame(const RunOptions& o, const GameHooks& hooks) {
    return RunReported([&] { return Run(o, hooks); });
}

int RunGameMain(int argc, char** argv, const GameHooks& hooks) {
    std::vector<std::string> args(argv + 1, argv + argc);
    RunOptions o;
    try {
        o = ParseOptions(args);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "lintara: %s\n%s", e.what(), Usage());
        return 2;
    }
    return RunGame(o, hooks);
}

}  // namespace lt

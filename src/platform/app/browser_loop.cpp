#include "platform/app/browser_loop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/app/host.h"
#include "platform/app/script.h"
#include "platform/ui/rect.h"

namespace lt {

namespace {

struct BrowserRun {
    std::unique_ptr<Host> host;
    RunOptions options;
    int (*finish)(Host&, const RunOptions&) = nullptr;
    double lastMs = 0;
    double played = 0;
    long long frame = 0;
    bool gameFrames = false;  // a scripted or recorded run steps 1/60 s a frame, as a window's does
    long long frames = 0;
    int everyNth = 1;  // the browser's display frames per game frame
};

BrowserRun* running = nullptr;  // the one run of this page, for the test hook below

void EndRun(BrowserRun& run, int code) {
    emscripten_cancel_main_loop();
    if (code == 0) code = RunReported([&] { return run.finish(*run.host, run.options); });
    run.host.reset();
    running = nullptr;
    delete &run;
    EM_ASM({ if (Module.onGameEnd) Module.onGameEnd($0); }, code);
}

void Frame(void* arg) {
    BrowserRun& run = *static_cast<BrowserRun*>(arg);
    const RunOptions& o = run.options;
    bool going = true, lastFrame = false;
    const int code = RunReported([&] {
        const double now = emscripten_get_now();
        float dt = std::clamp(static_cast<float>((now - run.lastMs) / 1000), 1e-3f, 0.1f);
        if (run.gameFrames || run.frame == 0) dt = 1.0f / 60;
        run.lastMs = now;
        lastFrame = o.seconds && (run.gameFrames ? run.frame + 1 >= run.frames : run.played + dt >= *o.seconds);
        if (lastFrame && !o.screenshot.empty()) run.host->SetScreenshotOnNextFrame(o.screenshot);
        going = run.host->Frame(dt);
        run.played += dt;
        ++run.frame;
        // The page keeps the figures: start-up to the first frame, and each frame's work.
        EM_ASM({ if (Module.lintaraFrame) Module.lintaraFrame(performance.now() - $0); }, now);
        return 0;
    });
    if (code != 0 || !going || lastFrame) {
        EndRun(run, code);
        return;
    }
    // A level that asks for 30 frames a second gets every second display frame, as a
    // window's sleep gives it; 0 or more than 60 is the display's own rate.
    const int fps = run.host->GetEngine().time.targetFrameRate;
    const int every = fps > 0 && fps < 60 ? std::max(1, static_cast<int>(std::lround(60.0 / fps))) : 1;
    if (every != run.everyNth) {
        run.everyNth = every;
        emscripten_set_main_loop_timing(EM_TIMING_RAF, every);
    }
}

}  // namespace

void RunInBrowser(std::unique_ptr<Host> host, const RunOptions& options, int (*finish)(Host&, const RunOptions&)) {
    auto* run = new BrowserRun;  // outlives this call: the browser keeps calling Frame
    run->host = std::move(host);
    run->options = options;
    run->finish = finish;
    run->gameFrames = !options.record.empty() || !options.script.empty();
    run->frames = options.seconds ? static_cast<long long>(*options.seconds * 60.0 + 0.5) : 0;
    run->lastMs = emscripten_get_now();
    running = run;
    // 0: at the display's own rate, through requestAnimationFrame.
    emscripten_set_main_loop_arg(Frame, run, 0, 0);
}

}  // namespace lt

// The page's hook for tests: the script's own words, given while the game runs.
extern "C" {

// Runs these script lines from the next frame on (times count from now); 0 when every
// line reads, else 1 with the reason printed.
EMSCRIPTEN_KEEPALIVE int lintara_page_script(const char* text) {
    if (!lt::running) return 1;
    return lt::RunReported([&] {
        lt::running->host->AppendScript(lt::ParseScript(text, "page script"));
        return 0;
    });
}

// Frames run so far, and the level being played (-1 when the game has ended).
EMSCRIPTEN_KEEPALIVE double lintara_page_frames() { return lt::running ? static_cast<double>(lt::running->host->Frames()) : -1; }
EMSCRIPTEN_KEEPALIVE int lintara_page_level() { return lt::running ? lt::running->host->GetEngine().app.LevelIndex() : -1; }

// Where a UI object is on the screen, "x y w h" in drawable pixels from the bottom-left;
// "" when there is no such object, it is hidden, or it has no rectangle.
EMSCRIPTEN_KEEPALIVE const char* lintara_page_where(const char* path) {
    static std::string where;
    where.clear();
    if (!lt::running) return "";
    const lt::GameObject* object = lt::running->host->GetScene().Find(path);
    const lt::Rect* rect = object && object->ActiveInHierarchy() ? object->GetComponent<lt::Rect>() : nullptr;
    if (!rect) return "";
    const lt::RectF r = rect->ScreenRect();
    where = std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.w) + " " + std::to_string(r.h);
    return where.c_str();
}

}  // extern "C"
#endif

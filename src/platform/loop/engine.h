#pragma once
// The loop: one frame at a time, the same headless and in a window.
//   fixed steps (fixed-step callbacks, then each module's FixedStep: physics, triggers),
//   every-frame callbacks, timed sequences, late callbacks, drawing,
//   end of frame (removals, a requested level change, the store's commit).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/engine_module.h"
#include "platform/loop/input.h"
#include "platform/loop/log.h"
#include "platform/loop/random.h"
#include "platform/loop/time.h"
#include "platform/scene/scene.h"
#include "platform/services/app.h"
#include "platform/store/store.h"

namespace lt {

struct EngineDef {
    std::string levelsDir = "levels";  // levels/<index>.json
    std::uint64_t seed = 1;
    bool headless = true;
    int width = 1280, height = 720;
    BuildSettings settings;
    std::unique_ptr<Store> store;      // a memory store when none is given
    bool echoLog = true;
};

class Engine {
public:
    explicit Engine(EngineDef def);
    ~Engine();

    Time time;
    Random random;
    Log log;
    Log diag;
    Input input;
    App app;
    Services services;  // headless ones until the host installs its own

    // Wall-clock cost of each fixed step (callbacks, physics, triggers), kept only while
    // measuring; it never feeds back into the game.
    bool measureSteps = false;
    std::vector<double> fixedStepMs;

    Store& GetStore() { return *store_; }
    // Replaces the store (the runner opens the file store once the logs exist).
    void SetStore(std::unique_ptr<Store> store);
    Scene& GetScene() { return *scene_; }
    bool HasScene() const { return scene_ != nullptr; }

    // Modules are driven in the order they are added; the engine does not own them.
    void AddModule(EngineModule& module) { modules_.push_back(&module); }

    // Loads a level now (start-up, tests). Throws LevelError; the current level stays then.
    void LoadLevel(int index);
    // Puts a scene built elsewhere in place (tests that build scenes in code).
    void SetScene(std::unique_ptr<Scene> scene);
    // A fresh, empty scene on these services (tests).
    std::unique_ptr<Scene> NewScene();

    // Runs one frame of `dt` unscaled seconds.
    void Frame(float dt);
    // Runs frames of dt until `seconds` of frames have passed.
    void Run(float seconds, float dt = 1.0f / 60);
    // The app in the background: no time passes (the time scale is 0 until it comes back,
    // and the unscaled clock that advert timers read stands too), no callback or sequence
    // runs and every sound holds where it is. Resuming gives back the time scale the game
    // had. Input's `background` switches it at the start of a frame.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }

    // Commits and waits for the store (quit).
    void Shutdown();

    std::string LevelPath(int index) const;

private:
    void UnloadLevel();
    struct HeadlessServices;
    EngineDef def_;
    std::unique_ptr<HeadlessServices> headless_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Scene> scene_;
    std::vector<EngineModule*> modules_;
    double fixedAccumulator_ = 0;
    bool paused_ = false;
    float timeScaleBeforePause_ = 1;
};

}  // namespace lt

#include "platform/loop/engine.h"

#include <algorithm>
#include <chrono>

#include "platform/audio/audio.h"
#include "platform/level/level_loader.h"
#include "platform/physics/physics_world.h"
#include "platform/render/renderer.h"
#include "platform/services/simulated_ad_network.h"
#include "platform/services/simulated_video_adverts.h"
#include "platform/ui/ui_system.h"

namespace lt {

// What an engine runs on before a host installs its own services: a world that is never
// stepped, a renderer without a window, silent sound, a UI that nothing drives, adverts
// that never end. Enough for loop tests; the host replaces each one.
struct Engine::HeadlessServices {
    PhysicsWorld physics;
    Renderer renderer{nullptr};
    Audio audio;
    UiSystem ui;
    SimulatedVideoAdverts video;
    SimulatedAdNetwork ads;
    HeadlessServices(Input& input, Log& diag, const BuildSettings& settings)
        : audio(true, &diag), video(SimulatedVideoDef::FromSettings(settings, true)) {
        ui.SetInput(&input);
    }
};

Engine::Engine(EngineDef def)
    : random(def.seed), app(def.settings, diag, def.headless), def_(std::move(def)) {
    app.SetLevelsDir(def_.levelsDir);
    store_ = def_.store ? std::move(def_.store) : OpenMemoryStore();
    log.echo = def_.echoLog;
    diag.echo = def_.echoLog;
    log.clock = &time.frame;
    diag.clock = &time.frame;
    input.screenWidth = def_.width;
    input.screenHeight = def_.height;
    services.time = &time;
    services.random = &random;
    services.log = &log;
    services.diag = &diag;
    services.store = store_.get();
    services.input = &input;
    services.app = &app;
    headless_ = std::make_unique<HeadlessServices>(input, diag, app.Settings());
    services.physics = &headless_->physics;
    services.physicsWorld = &headless_->physics;
    services.renderer = &headless_->renderer;
    services.audio = &headless_->audio;
    services.ui = &headless_->ui;
    services.video = &headless_->video;
    services.ads = &headless_->ads;
}

Engine::~Engine() {
    UnloadLevel();
    if (store_) store_->Flush();
}

void Engine::SetStore(std::unique_ptr<Store> store) {
    if (store_) store_->Flush();
    store_ = std::move(store);
    services.store = store_.get();
}

std::string Engine::LevelPath(int index) const { return app.LevelPath(index); }

std::unique_ptr<Scene> Engine::NewScene() { return std::make_unique<Scene>(services); }

void Engine::UnloadLevel() {
    if (!scene_) return;
    scene_->RemoveAll();
    for (EngineModule* m : modules_) m->OnLevelUnloading(*scene_);
    scene_.reset();
}

void Engine::SetScene(std::unique_ptr<Scene> scene) {
    UnloadLevel();
    scene_ = std::move(scene);
    fixedAccumulator_ = 0;
    // Modules see the objects before the components are created, so colliders and
    // buttons exist when the first creation callback looks for them.
    for (EngineModule* m : modules_) m->OnLevelLoaded(*scene_);
    scene_->CreateAll();
}

void Engine::LoadLevel(int index) {
    // Built completely before the old level goes: a broken file leaves nothing half loaded.
    std::unique_ptr<Scene> next = LoadLevelFile(LevelPath(index), services);
    store_->Commit();
    app.SetLevelIndex(index);
    SetScene(std::move(next));
}

void Engine::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    services.audio->SetPaused(paused);
    if (paused) {
        timeScaleBeforePause_ = time.timeScale;
        time.timeScale = 0;
        // The system may end a backgrounded app without a word: what is written goes now.
        store_->Commit();
        store_->Flush();
    } else {
        time.timeScale = timeScaleBeforePause_;
    }
}

void Engine::Frame(float dt) {
    if (!scene_) return;
    if (input.background) SetPaused(*input.background);
    if (paused_) {
        time.unscaledDelta = time.frameDelta = time.delta = 0;
        input.EndFrame();
        return;
    }
    Scene& scene = *scene_;
    time.frame++;
    time.unscaledDelta = dt;
    time.unscaledTime += dt;
    time.frameDelta = dt * time.timeScale;
    time.delta = time.frameDelta;
    time.time += time.frameDelta;

    scene.RunStarts();

    // Fixed steps owed by this frame's scaled time, at most maxDelta's worth.
    fixedAccumulator_ += std::min(time.frameDelta, time.maxDelta);
    const double eps = 1e-7;
    while (time.fixedDelta > 0 && fixedAccumulator_ + eps >= time.fixedDelta) {
        fixedAccumulator_ -= time.fixedDelta;
        auto stepStart = measureSteps ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
        time.inFixedStep = true;
        time.delta = time.fixedDelta;
        time.fixedTime += time.fixedDelta;
        scene.RunFixedUpdate();
        for (EngineModule* m : modules_) m->FixedStep(scene, time.fixedDelta);
        time.inFixedStep = false;
        if (measureSteps)
            fixedStepMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - stepStart).count());
    }
    time.delta = time.frameDelta;

    for (EngineModule* m : modules_) m->BeforeUpdate(scene);
    scene.RunStarts();
    scene.RunUpdate();
    scene.RunSequences();
    scene.RunLateUpdate();
    for (EngineModule* m : modules_) m->Draw(scene);

    scene.EndFrame();
    for (EngineModule* m : modules_) m->EndFrame(scene);
    if (app.PendingLevel() >= 0) {
        int next = app.PendingLevel();
        app.ClearPendingLevel();
        LoadLevel(next);
    }
    store_->Commit();
    input.EndFrame();
}

void Engine::Run(float seconds, float dt) {
    long long frames = static_cast<long long>(seconds / dt + 0.5f);
    for (long long i = 0; i < frames && !app.QuitRequested(); ++i) Frame(dt);
}

void Engine::Shutdown() {
    store_->Commit();
    store_->Flush();
}

}  // namespace lt

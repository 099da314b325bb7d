#include "platform/app/host.h"

#include <algorithm>
#include <filesystem>

#include "platform/app/game_files.h"
#include "platform/app/recorder.h"
#include "platform/app/runner.h"
#include "platform/app/script_commands.h"
#include "platform/audio/audio.h"
#include "platform/level/scene_dump.h"
#include "platform/physics/physics_world.h"
#include "platform/render/program_cache.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/services/simulated_ad_network.h"
#include "platform/services/simulated_video_adverts.h"
#include "platform/ui/ui_system.h"

namespace lt {

namespace {
EngineDef MakeEngineDef(const HostDef& def) {
    EngineDef e;
    e.levelsDir = def.levelsDir.empty() ? LevelsDir() : def.levelsDir;
    e.seed = def.seed;
    e.headless = def.headless;
    e.width = def.width;
    e.height = def.height;
    e.echoLog = def.echoLog;
    e.settings = BuildSettings::Load(def.settingsFile.empty() ? GameRoot() + "/assets/build-settings.json" : def.settingsFile);
    return e;
}
}  // namespace

Host::Host(HostDef def) : def_(std::move(def)) {
    engine_ = std::make_unique<Engine>(MakeEngineDef(def_));
    engine_->app.SetDataDir(def_.dataDir);
    if (!def_.dataDir.empty()) {
        std::filesystem::create_directories(def_.dataDir);
        engine_->SetStore(OpenFileStore(def_.dataDir + "/settings.db", engine_->diag,
                                        def_.headless ? FrameEnd::WaitForDisk : FrameEnd::SyncLater));
    }
    if (!def_.headless) {
        window_ = std::make_unique<Window>(def_.width, def_.height, "Lintara");
        SetProgramCacheFolder(def_.dataDir.empty() ? "" : def_.dataDir + "/programs");
    }
    ui_ = std::make_unique<UiSystem>();
    audio_ = std::make_unique<Audio>(def_.headless, &engine_->diag);
    renderer_ = std::make_unique<Renderer>(window_.get());
    SimulatedVideoDef videoDef = SimulatedVideoDef::FromSettings(engine_->app.Settings(), def_.headless);
    videoDef.wording = def_.advertWording;
    video_ = std::make_unique<SimulatedVideoAdverts>(std::move(videoDef), &advertDecision_);
    SimulatedAdNetworkDef adsDef;
    adsDef.headless = def_.headless;
    adsDef.wording = def_.advertWording;
    ads_ = std::make_unique<SimulatedAdNetwork>(adsDef, &advertDecision_);
    Services& s = engine_->services;
    s.ui = ui_.get();
    s.audio = audio_.get();
    s.renderer = renderer_.get();  // headless: the renderer without a window
    s.video = video_.get();
    s.ads = ads_.get();
    // The engine's own physics world serves the host too: a second one would only hold
    // another set of Bullet's pools (about 1 MiB).
    engine_->AddModule(*s.physicsWorld);
    engine_->AddModule(*renderer_);  // before the UI: modules draw in this order, the UI over the 3D picture
    engine_->AddModule(*ui_);
    engine_->AddModule(*video_);  // after the UI, so its skip button counts in the same frame
    engine_->AddModule(*ads_);    // likewise its close button
    engine_->AddModule(*audio_);
    if (window_) ui_->SetWindow(window_.get());
}

Host::~Host() {
    if (recorder_) recorder_->End(frames_);
    engine_->Shutdown();
    engine_.reset();
}

bool Host::Frame(float dt) {
    Input& in = engine_->input;
    if (window_) {
        bool quit = false;
        window_->PollEvents(in, quit);
        if (quit) engine_->app.Quit();
        // A scripted run (the tour under Xvfb, a replay) pauses only where its script
        // says so: the desktop's focus moving elsewhere does not stall it.
        if (!script_.empty()) in.background.reset();
    }
    if (recorder_) recorder_->Observe(frames_, in);
    while (next_ < script_.size() && script_[next_].time <= elapsed_ + 1e-9) {
        if (recorder_) recorder_->Echo(frames_, script_[next_]);
        RunCommand(script_[next_++]);
    }
    engine_->Frame(dt);
    for (const std::string& path : engine_->app.TakeScreenshotRequests()) {
        std::string error;
        if (!window_) engine_->diag.Line("screenshot " + path + ": headless, there is no frame to capture");
        else if (!window_->Screenshot(path, &error)) engine_->diag.Line("screenshot " + path + ": " + error);
    }
    if (!pendingShot_.empty()) {
        if (window_) window_->Screenshot(pendingShot_);
        else engine_->diag.Line("screenshot " + pendingShot_ + ": headless, there is no frame to capture");
        pendingShot_.clear();
    }
    // Nothing is drawn while paused; a phone's app in the background may not draw at all.
    // The frame goes up once the next frame's fixed steps are done (see Window::Submit).
    if (window_ && !engine_->Paused()) window_->Submit();
    else if (window_) window_->ShowSubmitted();
    elapsed_ = static_cast<double>(++frames_) / 60.0;
    return !engine_->app.QuitRequested();
}

void Host::AppendScript(std::vector<ScriptCommand> commands) {
    for (ScriptCommand& c : commands) {
        c.time += elapsed_;
        script_.push_back(std::move(c));
    }
    std::stable_sort(script_.begin() + static_cast<long>(next_), script_.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.time < b.time; });
}

void Host::Record(std::unique_ptr<InputRecorder> recorder) {
    recorder_ = std::move(recorder);
    // The replay is headless; its videos play as this window's do.
    if (window_) recorder_->Echo(frames_, CommandCall{"videos", {"window"}});
}

void Host::Dump(const std::string& path) { WriteSceneDump(engine_->GetScene(), engine_->app.LevelIndex(), path); }

void Host::RunCommand(const ScriptCommand& c) {
    ScriptTarget target{*this, *engine_, *ui_, *video_, advertDecision_, *ads_};
    ScriptCommands().Run(target, c);
}

}  // namespace lt

#pragma once
// The engine with every service module in place: what the game runs on, in a window or
// headless. Tests build one of these to run levels through the real loop.
#include <memory>
#include <string>
#include <vector>

#include "platform/app/script.h"
#include "platform/loop/engine.h"
#include "platform/services/advert_decision.h"
#include "platform/services/advert_overlay.h"

namespace lt {

class UiSystem;
class Audio;
class Renderer;
class Window;
class VideoAdverts;
class SimulatedVideoAdverts;
class InputRecorder;
class SimulatedAdNetwork;

struct HostDef {
    bool headless = true;
    int width = 1280, height = 720;
    std::uint64_t seed = 1;
    std::string levelsDir;       // levels/ of the game when empty
    std::string dataDir;         // no file store (memory only) when empty
    std::string settingsFile;    // assets/build-settings.json of the game when empty
    bool echoLog = true;
    AdvertWordingSource advertWording;  // the advert overlays' words; English when not given
};

class Host {
public:
    explicit Host(HostDef def);
    ~Host();

    Engine& GetEngine() { return *engine_; }
    Scene& GetScene() { return engine_->GetScene(); }
    Window* GetWindow() { return window_.get(); }

    // Runs one frame: the window's events (or the script's commands), then the loop.
    // Returns false when the game asked to quit or the window was closed.
    bool Frame(float dt);
    // Script commands run at the start of the first frame at or after their time.
    void SetScript(std::vector<ScriptCommand> commands) { script_ = std::move(commands); next_ = 0; }
    // More lines while the game runs (the browser page's test hook): their times count
    // from this frame on, and they run among the lines still waiting, in time order.
    void AppendScript(std::vector<ScriptCommand> commands);
    // Writes what the player does from the next frame on, as a script (--record).
    void Record(std::unique_ptr<InputRecorder> recorder);
    double Elapsed() const { return elapsed_; }
    long long Frames() const { return frames_; }

    // Writes the next drawn frame as a PNG, before it is presented (a window only;
    // headless reports that there is none).
    void SetScreenshotOnNextFrame(const std::string& path) { pendingShot_ = path; }
    void Dump(const std::string& path);

private:
    void RunCommand(const ScriptCommand& c);
    HostDef def_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Renderer> renderer_;
    AdvertDecision advertDecision_;  // one script word decides the next advert of either service
    std::unique_ptr<SimulatedVideoAdverts> video_;
    std::unique_ptr<InputRecorder> recorder_;
    std::unique_ptr<SimulatedAdNetwork> ads_;
    std::vector<ScriptCommand> script_;
    std::size_t next_ = 0;
    std::string pendingShot_;
    double elapsed_ = 0;
    long long frames_ = 0;
};

}  // namespace lt

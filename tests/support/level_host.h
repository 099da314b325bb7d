#pragma once
// The game headless for tests: the real loop with every service module in place (physics,
// sound, UI, the simulated adverts), on a store that outlives level loads as the player's
// does. It plays the game's own levels, or levels a test writes into a scratch folder of
// its own, and offers what tests do to a running level: frames and fixed steps, objects
// and components by path, the controls as a player uses them, the log and the sounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app/host.h"
#include "platform/audio/audio.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/services/simulated_video_adverts.h"
#include "platform/ui/ui_system.h"
#include "support/operations.h"

namespace lt::test {

struct LevelHostDef {
    std::uint64_t seed = 1;
    std::string dataDir;      // the store's folder; a memory store when empty
    float frame = 1.0f / 60;  // the length of a frame when a call gives none
    bool ownLevels = false;   // levels from a scratch folder the test writes, not the game's levels/
    bool window = false;      // a real window (throws WindowError where there is no display)
    int width = 1280, height = 720;  // the screen, or the window's size
};

// A level file's text from the texts of its object list and its template list.
std::string LevelText(const std::string& objects, const std::string& templates = "");

class LevelHost {
public:
    explicit LevelHost(LevelHostDef def = {});
    // A level of the test's own, written as level `index` of a scratch folder and loaded.
    explicit LevelHost(const std::string& levelJson, LevelHostDef def = {}, int index = 1);
    ~LevelHost();
    LevelHost(LevelHost&&) noexcept;
    LevelHost& operator=(LevelHost&&) noexcept;

    Host& GetHost() { return *host_; }
    Engine& GetEngine() { return host_->GetEngine(); }
    Scene& GetScene() { return host_->GetScene(); }
    Store& GetStore() { return GetEngine().GetStore(); }
    App& GetApp() { return GetEngine().app; }
    UiSystem& Ui();
    Audio& Sound();
    SimulatedVideoAdverts& Video();

    // Levels. `WriteLevel` and `WriteFile` need a host with its own levels folder.
    void WriteLevel(int index, const std::string& json);
    void WriteFile(const std::string& name, const std::string& text);
    const std::string& LevelsDir() const { return levelsDir_; }
    void Load(int index) { GetEngine().LoadLevel(index); }
    // A level given as text, put in place at once; its includes are read from the game's
    // levels/ folder. With `levelIndex` the game takes it for that level.
    void LoadText(const std::string& json, int levelIndex = -1);
    // A script from a file beside the game (a path relative to the game folder).
    void Script(const std::string& relativePath);
    // A fresh memory store, the sticks at rest and no script, for one more case on this host.
    void ResetStore();

    // Time. Frames without their own length run `frame` seconds.
    // False when the game asked to quit.
    bool Frame() { return Frame(def_.frame); }
    bool Frame(float dt) { return host_->Frame(dt); }
    void Frames(int n = 1) { Frames(n, def_.frame); }
    void Frames(int n, float dt);
    // As many whole frames as `seconds` holds (rounded).
    void Seconds(double seconds);
    // Frames until the run has lasted `t` seconds since it began (a script's time).
    void RunTo(double t, float dt);
    void RunTo(double t) { RunTo(t, def_.frame); }
    // Frames of `dt` for `seconds` more of frame time.
    void RunFor(double seconds, float dt);
    void RunFor(double seconds) { RunFor(seconds, def_.frame); }
    // Frames of `dt` until `seconds` more of fixed-step time have passed.
    void RunFixed(double seconds, float dt);
    // Frames of `dt` until `done` holds after one; false when `seconds` of fixed-step time
    // passed first.
    bool RunUntil(const std::function<bool()>& done, double seconds, float dt);
    bool RunUntil(const std::function<bool()>& done, double seconds) { return RunUntil(done, seconds, def_.frame); }
    // Exactly one more fixed step (frames shorter than a step).
    void Step();
    void Steps(int n);
    // Steps until `done` holds after one; false when `seconds` of fixed-step time passed first.
    bool StepUntil(const std::function<bool()>& done, double seconds);
    double Time() { return GetEngine().time.time; }
    double FixedTime() { return GetEngine().time.fixedTime; }
    double Elapsed() { return host_->Elapsed(); }

    // Objects; `Find` fails loudly, `TryFind` may give null.
    GameObject* TryFind(const std::string& path) { return GetScene().Find(path); }
    GameObject& Find(const std::string& path);
    template <class T>
    T& Get(const std::string& path) {
        T* t = Find(path).GetComponent<T>();
        if (!t) throw std::runtime_error(std::string("no ") + T::kTypeName + " on " + path);
        return *t;
    }
    bool Shown(const std::string& path) { return Find(path).ActiveInHierarchy(); }
    bool ActiveSelf(const std::string& path) { return Find(path).ActiveSelf(); }
    // Objects named `name` anywhere in the scene (copies included), and the last of them.
    int Count(const std::string& name);
    GameObject* Last(const std::string& name);

    // The controls, as a player (or a script) uses them; each must be usable.
    void Press(const std::string& path);
    void Type(const std::string& path, const std::string& text);
    void Choose(const std::string& path, int option);
    // Runs a component's operation by the name buttons use.
    static void Call(Component& c, const std::string& operation) { RunOperation(c, operation); }

    // What happened: the development log and the sound calls ("play x.wav").
    const std::vector<std::string>& Lines() { return GetEngine().log.Lines(); }
    int LineCount(const std::string& line);
    int Calls(const std::string& call);
    // The scene dump as it is now.
    nlohmann::json Dump();

private:
    LevelHostDef def_;
    std::string levelsDir_;
    std::string scratch_;  // removed with the host
    std::unique_ptr<Host> host_;
};

}  // namespace lt::test

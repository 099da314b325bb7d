/*
 * Drives a Host for tests: the constructor picks the levels folder and builds the host, and the
 * other members load levels, advance time, find objects and work the controls. Everything that
 * advances time comes down to Frame. The waits on fixed time watch the clock instead of counting
 * frames, because a frame need not hold exactly one fixed step. A scratch folder, where there is
 * one, lives from the constructor to the destructor.
 */
#include "support/level_host.h"

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/app/game_files.h"
#include "platform/app/script.h"
#include "platform/audio/audio.h"
#include "platform/level/level_loader.h"
#include "platform/services/simulated_video_adverts.h"
#include "platform/store/store.h"
#include "platform/ui/ui_system.h"

namespace lt::test {
namespace fs = std::filesystem;

namespace {

// A folder of its own for each host: the test's name (readable when one is kept to look
// at), the process and a count (several hosts in one test, parallel test processes).
std::string ScratchFolder() {
    // Shared by all hosts and dumps of the process, so no two calls get the same name.
    static std::atomic<int> count{0};
    std::string name = "host";
    // There is no current test outside a running one, and the name then stays "host".
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        name = std::string(info->test_suite_name()) + "_" + info->name();
    // Parameterized tests have slashes in their names, which would turn the one folder into nested
    // ones.
    for (char& c : name)
        if (c == '/') c = '_';
    return ::testing::TempDir() + "/lintara_levels_" + name + "_" + std::to_string(::getpid()) + "_" +
           std::to_string(count++);
}

}  // namespace

std::string LevelText(const std::string& objects, const std::string& templates) {
    return R"({"objects": [)" + objects + R"(], "templates": [)" + templates + "]}";
}

LevelHost::LevelHost(LevelHostDef def) : def_(std::move(def)) {
    if (def_.ownLevels) {
        scratch_ = levelsDir_ = ScratchFolder();
        // Process ids are reused, so a run that ended early may have left a folder of the same
        // name with old levels in it.
        fs::remove_all(levelsDir_);
        fs::create_directories(levelsDir_);
    } else {
        levelsDir_ = lt::LevelsDir();
    }
    HostDef d;
    d.headless = !def_.window;
    d.width = def_.width;
    d.height = def_.height;
    d.echoLog = false;
    d.seed = def_.seed;
    d.dataDir = def_.dataDir;
    d.levelsDir = levelsDir_;
    host_ = std::make_unique<Host>(d);
}

LevelHost::LevelHost(const std::string& levelJson, LevelHostDef def, int index)
    : LevelHost([&] {
          // The flag has to be set before the other constructor runs, since that is where the
          // folder is made; without it WriteLevel would throw.
          def.ownLevels = true;
          return def;
      }()) {
    WriteLevel(index, levelJson);
    Load(index);
}

LevelHost::~LevelHost() {
    host_.reset();  // the store may still write into the folder
    // With an error code a failed removal is ignored; an exception leaving a destructor would end
    // the process.
    std::error_code ec;
    if (!scratch_.empty()) fs::remove_all(scratch_, ec);
}

LevelHost::LevelHost(LevelHost&&) noexcept = default;
LevelHost& LevelHost::operator=(LevelHost&&) noexcept = default;

UiSystem& LevelHost::Ui() { return *GetEngine().services.ui; }
Audio& LevelHost::Sound() { return *GetEngine().services.audio; }
// Casting to a reference throws std::bad_cast if the service is of another type.
SimulatedVideoAdverts& LevelHost::Video() { return dynamic_cast<SimulatedVideoAdverts&>(*GetEngine().services.video); }

void LevelHost::WriteLevel(int index, const std::string& json) { WriteFile(std::to_string(index) + ".json", json); }

void LevelHost::WriteFile(const std::string& name, const std::string& text) {
    // An empty scratch_ means levelsDir_ is the game's own folder, which tests must not write
    // into.
    if (scratch_.empty()) throw std::logic_error("this host reads the game's levels; give it ownLevels to write " + name);
    // The name may hold folders of its own, which an ofstream would not create.
    fs::create_directories(fs::path(scratch_ + "/" + name).parent_path());
    std::ofstream(scratch_ + "/" + name) << text;
}

void LevelHost::LoadText(const std::string& json, int levelIndex) {
    Engine& e = GetEngine();
    e.SetScene(LoadLevelText(json, GameRoot() + "/levels/test.json", e.services));
    if (levelIndex >= 0) e.app.SetLevelIndex(levelIndex);
}

void LevelHost::Script(const std::string& relativePath) { host_->SetScript(LoadScript(GameRoot() + "/" + relativePath)); }

void LevelHost::ResetStore() {
    Engine& e = GetEngine();
    e.SetStore(OpenMemoryStore());
    e.input = Input{};
    host_->SetScript({});
}

void LevelHost::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) Frame(dt);
}

// Rounding matters because 1.0f / 60 is slightly more than a sixtieth: half a second comes to
// 29.999999 frames, which a plain cast would cut to 29 instead of 30.
void LevelHost::Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / def_.frame))); }

void LevelHost::RunTo(double t, float dt) {
    while (Elapsed() < t - 1e-9) Frame(dt);
}

void LevelHost::RunFor(double seconds, float dt) {
    // The slack absorbs rounding in the summed frame lengths. Fifty frames of 0.02f make about
    // 0.99999998, so without it a full second would take a 51st.
    const double end = Elapsed() + seconds - 1e-6;
    while (Elapsed() < end) Frame(dt);
}

void LevelHost::RunFixed(double seconds, float dt) {
    const double end = FixedTime() + seconds - 1e-4;  // steps are 0.02f, a hair short of 0.02
    while (FixedTime() < end) Frame(dt);
}

// The condition is checked only after a frame, so one frame runs even if it already holds.
bool LevelHost::RunUntil(const std::function<bool()>& done, double seconds, float dt) {
    const double end = FixedTime() + seconds;
    while (FixedTime() < end) {
        Frame(dt);
        if (done()) return true;
    }
    return false;
}

// A frame of 0.005 is a quarter of the 0.02 step, too short to take in two steps at once. Fixed
// time has to be able to advance, or the loop does not end.
void LevelHost::Step() {
    const double before = FixedTime();
    while (FixedTime() == before) Frame(0.005f);
}

void LevelHost::Steps(int n) {
    for (int i = 0; i < n; ++i) Step();
}

// Checks after every single step, so a state that lasts just one step is not missed, as it could
// be with long frames in RunUntil.
bool LevelHost::StepUntil(const std::function<bool()>& done, double seconds) {
    const double end = FixedTime() + seconds;
    while (FixedTime() < end) {
        Step();
        if (done()) return true;
    }
    return false;
}

GameObject& LevelHost::Find(const std::string& path) {
    GameObject* o = TryFind(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
}

// Objects already removed can still be in the scene's list, so they are skipped here and in Last.
int LevelHost::Count(const std::string& name) {
    int n = 0;
    for (auto& o : GetScene().Objects())
        if (o->name == name && !o->Removed()) ++n;
    return n;
}

GameObject* LevelHost::Last(const std::string& name) {
    GameObject* found = nullptr;
    for (auto& o : GetScene().Objects())
        if (o->name == name && !o->Removed()) found = o.get();
    return found;
}

// A failed ASSERT returns from this function only; the test itself goes on unless it checks for
// the failure.
void LevelHost::Press(const std::string& path) { ASSERT_TRUE(Ui().Press(Find(path))) << path << " is not a usable button"; }

void LevelHost::Type(const std::string& path, const std::string& text) {
    ASSERT_TRUE(Ui().Type(Find(path), text)) << path << " is not a usable input field";
}

void LevelHost::Choose(const std::string& path, int option) {
    ASSERT_TRUE(Ui().Choose(Find(path), option)) << path << " is not a usable drop-down list";
}

// Counts lines equal to the whole text, not lines that contain it.
int LevelHost::LineCount(const std::string& line) {
    int n = 0;
    for (auto& l : Lines()) n += l == line;
    return n;
}

int LevelHost::Calls(const std::string& call) {
    int n = 0;
    for (const std::string& c : Sound().Calls()) n += c == call;
    return n;
}

// Host writes its dump to a file, so the JSON takes a detour through a temporary one.
// ScratchFolder only supplies a unique name here and creates nothing.
nlohmann::json LevelHost::Dump() {
    const std::string path = ScratchFolder() + ".dump.json";
    host_->Dump(path);
    nlohmann::json dump;
    std::ifstream(path) >> dump;
    std::error_code ec;
    fs::remove(path, ec);
    return dump;
}

}  // namespace lt::test

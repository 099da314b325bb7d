// A run in a window, driven by SDL events as a player's mouse, fingers and keys send
// them, is recorded with --record; the record replays headless to the same dump.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

#include "test_components.h"
#include "platform/app/host.h"
#include "platform/app/recorder.h"
#include "platform/app/runner.h"
#include "platform/loop/input.h"
#include "platform/loop/time.h"
#include "platform/render/window.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/services/services.h"
#include "platform/services/video_adverts.h"
#include "platform/ui/joystick.h"

namespace lt {
namespace {

// Keeps what the input did to the level in fields, so the dump shows it: clicks, the
// walk the left stick gives, the look the right one gives, where the pointer aimed.
class RecordTally : public Component {
public:
    LT_COMPONENT_TYPE(RecordTally)
    Link<Joystick> walk;
    Link<Joystick> look;
    int clicks = 0;
    int keys = 0;
    Vec3 walked, looked, aimed;
    std::string watched;  // how the last video ended
    void Fields(FieldVisitor& v) override {
        v("walk", walk);
        v("look", look);
        v("clicks", clicks);
        v("keys", keys);
        v("walked", walked);
        v("looked", looked);
        v("aimed", aimed);
        v("watched", watched);
    }
    void Operations(OperationList& ops) override {
        ops("Clicked", [this] { ++clicks; });
        ops("Watch", [this] {
            if (auto content = Svc().video->GetPlacementContent("video"))
                Svc().video->Show(*content, [this](ShowResult r) { watched = ShowResultName(r) + std::string(" at ") + std::to_string(Svc().time->frame); });
        });
    }
    void OnStart() override { Svc().video->Initialize("test", true); }
    void OnUpdate() override {
        const Input& in = *Svc().input;
        keys += static_cast<int>(in.keysDown.size());
        float dt = Svc().time->delta;
        walked = walked + Vec3{walk->Vector().x, walk->Vector().y, walk->Touched() ? 1.0f : 0.0f} * dt;
        looked = looked + Vec3{look->Vector().x, look->Vector().y, look->Touched() ? 1.0f : 0.0f} * dt;
        aimed = {in.pointer.x, in.pointer.y, in.pointerDown ? 1.0f : 0.0f};
    }
};
LT_TEST_COMPONENT(RecordTally)

constexpr int kW = 1280, kH = 720;

struct RecordedRun : ::testing::Test {
    // One folder per test and process: other checkouts may run these tests at the same time.
    std::string dir = ::testing::TempDir() + "/lintara_record_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                      std::to_string(getpid());
    void TearDown() override {
        if (!HasFailure()) std::filesystem::remove_all(dir);  // kept to look at when a test fails
    }
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir + "/levels");
        std::ofstream(dir + "/levels/0.json") << R"({"objects": [
          {"name": "Tally", "components": [{"type": "RecordTally", "walk": "Canvas/Walk", "look": "Canvas/Look"}]},
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Go", "components": [{"type": "Rect", "sizeDelta": [200, 80]}, {"type": "Image"},
                                          {"type": "Button", "onClick": ["Tally:RecordTally.Clicked"]}]},
            {"name": "Ad", "components": [{"type": "Rect", "anchoredPosition": [400, 200], "sizeDelta": [200, 80]}, {"type": "Image"},
                                          {"type": "Button", "onClick": ["Tally:RecordTally.Watch"]}]},
            {"name": "Name", "components": [{"type": "Rect", "anchoredPosition": [0, 200], "sizeDelta": [300, 60]},
                                            {"type": "Image"}, {"type": "InputField"}]},
            {"name": "Volume", "components": [{"type": "Rect", "anchoredPosition": [0, -200], "sizeDelta": [400, 40]},
                                              {"type": "Image"}, {"type": "Slider"}]},
            {"name": "Walk", "components": [{"type": "Rect", "anchoredPosition": [-500, -200], "sizeDelta": [200, 200]},
                                            {"type": "Joystick", "side": "left"}]},
            {"name": "Look", "components": [{"type": "Rect", "anchoredPosition": [500, -200], "sizeDelta": [200, 200]},
                                            {"type": "Joystick", "side": "right"}]}]}]})";
    }
    HostDef Def(bool headless) {
        HostDef d;
        d.headless = headless;
        d.levelsDir = dir + "/levels";
        d.echoLog = false;
        return d;
    }
    static std::string Read(const std::string& path) {
        std::stringstream ss;
        ss << std::ifstream(path).rdbuf();
        return ss.str();
    }
};

void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
// Window coordinates from the top-left, as SDL gives them.
void Mouse(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    Push(e);
}
void Motion(int x, int y, int dx, int dy, Uint32 state) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    e.motion.state = state;
    Push(e);
}
void Key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    Push(e);
}
void Text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
    Push(e);
}
void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Push(e);
}

using Player = std::map<int, std::function<void()>>;

// Plays `frames` frames of `level` in a window, recording; then replays the record
// headless. Returns false (the test skips) where no window opens.
bool PlayAndReplay(HostDef def, int level, int frames, const Player& player, const std::string& record, const std::string& windowDump,
                   const std::string& replayDump) {
    {
        def.headless = false;
        std::unique_ptr<Host> window;
        try {
            window = std::make_unique<Host>(def);
        } catch (const WindowError&) {
            return false;
        }
        window->Record(std::make_unique<InputRecorder>(record, "# a test run"));
        window->GetEngine().LoadLevel(level);
        for (int f = 0; f < frames; ++f) {
            if (auto it = player.find(f); it != player.end()) it->second();
            window->Frame(1.0f / 60);
        }
        window->Dump(windowDump);
    }
    def.headless = true;
    Host headless(def);
    headless.SetScript(LoadScript(record));
    headless.GetEngine().LoadLevel(level);
    for (int f = 0; f < frames; ++f) headless.Frame(1.0f / 60);
    headless.Dump(replayDump);
    return true;
}

TEST_F(RecordedRun, AWindowRunReplaysHeadlessToTheSameDump) {
    const std::string record = dir + "/run.script";
    const int frames = 150;
    const Player player = {
        {5, [] { Motion(700, 300, 0, 0, 0); }},  // hovering: the touch point stays put, as on a phone
        {10, [] { Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 360); }},
        {12, [] { Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 645, 362); }},  // a click on Go
        {20, [] { Finger(SDL_FINGERDOWN, 3, 140.0f / kW, 560.0f / kH); }},  // a thumb on the walk stick
        {22, [] { Finger(SDL_FINGERMOTION, 3, 180.0f / kW, 520.0f / kH); }},
        {30, [] { Finger(SDL_FINGERDOWN, 4, 1140.0f / kW, 560.0f / kH); }},  // the other thumb looks
        {31, [] { Finger(SDL_FINGERMOTION, 4, 1100.0f / kW, 600.0f / kH); }},
        {40, [] { Finger(SDL_FINGERUP, 4, 1100.0f / kW, 600.0f / kH); Finger(SDL_FINGERUP, 3, 180.0f / kW, 520.0f / kH); }},
        {50, [] { Key(SDL_KEYDOWN, SDLK_w); Key(SDL_KEYDOWN, SDLK_d); }},  // walking on the keys
        {70, [] { Key(SDL_KEYUP, SDLK_w); }},
        {80, [] { Key(SDL_KEYUP, SDLK_d); }},
        {85, [] { Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 900, 300); }},  // looking with the mouse
        {86, [] { Motion(912, 294, 12, -6, SDL_BUTTON_RMASK); }},
        {88, [] { Motion(915, 294, 3, 0, SDL_BUTTON_RMASK); }},
        {92, [] { Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 915, 294); }},
        {95, [] { Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 160); Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 640, 160); }},  // the field
        {97, [] { Text("Аня"); Key(SDL_KEYDOWN, SDLK_w); Text("w"); }},  // typing does not walk
        {100, [] { Key(SDL_KEYUP, SDLK_w); Key(SDL_KEYDOWN, SDLK_BACKSPACE); Text("#\"1"); Key(SDL_KEYDOWN, SDLK_RETURN); }},
        {110, [] { Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 480, 560); Motion(600, 560, 120, 0, SDL_BUTTON_LMASK); }},  // drags the slider
        {112, [] { Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 700, 560); Key(SDL_KEYDOWN, SDLK_F12); }},
    };
    if (!PlayAndReplay(Def(false), 0, frames, player, record, dir + "/window.json", dir + "/replay.json")) GTEST_SKIP() << "no window";
    const std::string played = Read(dir + "/window.json");
    EXPECT_TRUE(Read(dir + "/replay.json") == played) << "the replay's dump differs; the record:\n" << Read(record);

    // The run did what the player did, so the comparison means something.
    auto dump = nlohmann::json::parse(played);
    auto fields = [&](const std::string& path, std::size_t component) {
        for (auto& o : dump["objects"])
            if (o["path"] == path) return o["components"][component]["fields"];
        return nlohmann::json();
    };
    auto tally = fields("Tally", 0);
    EXPECT_EQ(tally["clicks"], 1);
    EXPECT_EQ(tally["keys"], 6);  // w, d, w, backspace, return, f12
    EXPECT_GT(tally["walked"][0].get<float>(), 0.3f);
    EXPECT_GT(tally["looked"][2].get<float>(), 0.1f);
    EXPECT_EQ(fields("Canvas/Name", 2)["text"], "Аня#\"1");
    EXPECT_GT(fields("Canvas/Volume", 2)["value"].get<float>(), 0.0f);
    const std::string script = Read(record);
    for (const char* word : {"touch down", "touch move", "touch up", "hover ", "stick left", "stick right", "text \"", "edit erase", "edit submit", "key f12"})
        EXPECT_NE(script.find(word), std::string::npos) << word << " is not in\n" << script;
    EXPECT_EQ(script.find("pointer "), std::string::npos) << "the hover moved the touch point:\n" << script;
    EXPECT_NE(script.find("# the run ended after 150 frames"), std::string::npos);
}

// The phone sends the game to the background while the player walks: the walk stops for
// the pause and goes on after it, and the record pauses its replay at the same frames.
TEST_F(RecordedRun, GoingToTheBackgroundPausesTheWindowAndItsReplay) {
    const std::string record = dir + "/background.script";
    auto app = [](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        Push(e);
    };
    const Player player = {
        {20, [] { Key(SDL_KEYDOWN, SDLK_d); }},
        {30, [&] { app(SDL_APP_WILLENTERBACKGROUND); }},
        {90, [&] { app(SDL_APP_DIDENTERFOREGROUND); }},
        {120, [] { Key(SDL_KEYUP, SDLK_d); }},
    };
    if (!PlayAndReplay(Def(false), 0, 150, player, record, dir + "/window.json", dir + "/replay.json")) GTEST_SKIP() << "no window";
    const std::string played = Read(dir + "/window.json");
    EXPECT_TRUE(Read(dir + "/replay.json") == played) << "the replay's dump differs; the record:\n" << Read(record);
    const std::string script = Read(record);
    EXPECT_NE(script.find("0.500 app background"), std::string::npos) << script;
    EXPECT_NE(script.find("1.500 app foreground"), std::string::npos) << script;
    // The key was held for 100 frames, 60 of them away.
    const nlohmann::json dump = nlohmann::json::parse(played);  // kept while its objects are read
    for (const auto& o : dump["objects"])
        if (o["path"] == "Tally") {
            EXPECT_NEAR(o["components"][0]["fields"]["walked"][0].get<float>(), 40.0f / 60, 2.5f / 60);
        }
}

// A video advert in a window plays for seconds, with a skip button; the replay plays it
// the same way, so the skip lands and the advert ends in the same frame.
TEST_F(RecordedRun, AVideoSkippedInAWindowIsSkippedInTheReplay) {
    const std::string record = dir + "/advert.script";
    const Player player = {
        {70, [] { Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1040, 160); Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1040, 160); }},
        {100, [] { Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1128, 80); Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1128, 80); }},
    };
    if (!PlayAndReplay(Def(false), 0, 130, player, record, dir + "/window.json", dir + "/replay.json")) GTEST_SKIP() << "no window";
    const std::string played = Read(dir + "/window.json");
    EXPECT_TRUE(Read(dir + "/replay.json") == played) << "the replay's dump differs; the record:\n" << Read(record);
    EXPECT_NE(played.find("\"watched\": \"skipped at "), std::string::npos) << played;
}

// A scripted run records its script's lines as they ran, once each, and replays the same.
TEST_F(RecordedRun, AScriptedRunRecordsItsLinesOnce) {
    const std::string script =
        "0.1 touch down 640 360 2\n"
        "0.2 touch up 640 360 2\n"
        "0.3 pointer 10 20\n"
        "0.4 stick left 0.5 0\n"
        "0.5 advert skipped\n"
        "0.6 dump \"" + dir + "/mid.json\"\n";
    const std::string record = dir + "/scripted.script";
    auto run = [&](const std::string& text, const std::string& dump, bool recording) {
        Host host(Def(true));
        host.SetScript(ParseScript(text, "s"));
        if (recording) host.Record(std::make_unique<InputRecorder>(record, "# scripted"));
        host.GetEngine().LoadLevel(0);
        for (int f = 0; f < 60; ++f) host.Frame(1.0f / 60);
        host.Dump(dump);
    };
    run(script, dir + "/played.json", true);
    run(Read(record), dir + "/replayed.json", false);
    EXPECT_TRUE(Read(dir + "/replayed.json") == Read(dir + "/played.json"));
    EXPECT_EQ(Read(record),
              "# scripted\n"
              "0.100 touch down 640 360 2\n"
              "0.200 touch up 640 360 2\n"
              "0.300 pointer 10 20\n"
              "0.400 stick left 0.5 0\n"
              "0.500 advert skipped\n"
              "# the run ended after 60 frames: --seconds 1\n");
}

// A scripted window run counts game frames, as headless does: --seconds 1.5 is 90 frames
// of 1/60 s however long the window takes to draw them, and the script's last line runs.
TEST_F(RecordedRun, AScriptedWindowRunCountsGameFrames) {
    std::ofstream(dir + "/clock.script") << "0 stick left 0 1\n"
                                            "1.48 press \"Canvas/Go\"\n";
    RunOptions o;
    o.levelsDir = dir + "/levels";
    o.dataDir = dir + "/data";
    o.seconds = 1.5;
    o.script = dir + "/clock.script";
    o.dump = dir + "/clock.json";
    std::filesystem::create_directories(o.dataDir);
    if (RunGame(o) != 0 || !std::filesystem::exists(o.dump)) GTEST_SKIP() << "no window";
    auto dump = nlohmann::json::parse(Read(o.dump));
    for (auto& obj : dump["objects"])
        if (obj["path"] == "Tally") {
            const auto& tally = obj["components"][0]["fields"];
            EXPECT_EQ(tally["clicks"], 1) << "the script's last line ran";
            EXPECT_NEAR(tally["walked"][1].get<float>(), 1.5f, 1e-3f) << "90 frames of 1/60 s";
            return;
        }
    FAIL() << "no Tally in the dump";
}

// The game's first level: walking on the keys, looking with the mouse, a tap and an aim
// at the room. The replay matches, and differs from the level left alone.
TEST_F(RecordedRun, AWalkThroughTheFirstLevelReplaysTheSame) {
    const std::string record = dir + "/level1.script";
    const int frames = 200;
    const Player player = {
        {20, [] { Key(SDL_KEYDOWN, SDLK_w); }},
        {60, [] { Key(SDL_KEYDOWN, SDLK_a); }},
        {90, [] { Key(SDL_KEYUP, SDLK_a); Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 640, 360); }},
        {95, [] { Motion(680, 350, 40, -10, SDL_BUTTON_RMASK); }},
        {100, [] { Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 680, 350); Key(SDL_KEYUP, SDLK_w); }},
        {120, [] { Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 350, 500); Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 350, 500); }},
        {130, [] { Motion(640, 30, 0, 0, 0); }},
    };
    HostDef def;
    def.echoLog = false;
    if (!PlayAndReplay(def, 1, frames, player, record, dir + "/window1.json", dir + "/replay1.json")) GTEST_SKIP() << "no window";
    const std::string played = Read(dir + "/window1.json");
    EXPECT_TRUE(Read(dir + "/replay1.json") == played) << "the replay's dump differs; the record:\n" << Read(record);

    Host still(def);
    still.GetEngine().LoadLevel(1);
    for (int f = 0; f < frames; ++f) still.Frame(1.0f / 60);
    still.Dump(dir + "/still1.json");
    EXPECT_FALSE(Read(dir + "/still1.json") == played) << "the input changed nothing";
    EXPECT_NE(Read(record).find("stick left 0 1"), std::string::npos) << Read(record);
}

}  // namespace
}  // namespace lt

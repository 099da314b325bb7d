// The dump tells what happened and what is still going on: the sounds heard, the log lines
// with their frames and the timed sequences still waiting.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/app/host.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/level/scene_dump.h"
#include "platform/loop/log.h"
#include "platform/loop/time.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/services/services.h"
#include "test_components.h"

namespace lt {
namespace {

// In its third frame: a report, a sting through its object's source, and a long wait.
// (Its source starts at the level load, frame 0, before the first frame.)
class HistoryMaker : public Component {
public:
    LT_COMPONENT_TYPE(HistoryMaker)
    void OnStart() override { StartSequence(EveryFrame()); }
    void OnUpdate() override {
        if (Svc().time->frame != 3) return;
        Svc().diag->Line("third frame");
        Object().GetComponent<AudioSource>()->PlayOneShot("sounds/scare_sting.ogg", 0.5f);
        StartSequence(LongWait());
    }
    Sequence EveryFrame() {
        for (;;) co_await NextFrame();
    }
    Sequence LongWait() { co_await Wait(2); }
};
LT_TEST_COMPONENT(HistoryMaker)

TEST(DumpHistory, SoundsLogLinesAndWaitingSequences) {
    std::string dir = ::testing::TempDir() + "/lintara_dump_history";
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/0.json") << R"({"objects": [{"name": "Hall", "children": [
      {"name": "Speaker", "components": [
        {"type": "AudioSource", "clip": "sounds/heartbeat.ogg", "volume": 0.8, "playOnAwake": true, "loop": true},
        {"type": "HistoryMaker"}]}]}]})";
    HostDef def;
    def.levelsDir = dir;
    def.echoLog = false;
    Host host(def);
    Engine& e = host.GetEngine();
    e.services.audio->SetMasterVolume(0.5f);
    e.LoadLevel(0);
    for (int i = 0; i < 5; ++i) host.Frame(1.0f / 60);

    nlohmann::json d = DumpScene(host.GetScene(), 0);
    EXPECT_EQ(d["sounds"], nlohmann::json::parse(R"([
        {"frame": 0, "clip": "sounds/heartbeat.ogg", "source": "Hall/Speaker", "gain": 0.4},
        {"frame": 3, "clip": "sounds/scare_sting.ogg", "source": "Hall/Speaker", "gain": 0.2}])"));
    EXPECT_EQ(d["diagnostics"], nlohmann::json::parse(R"([{"frame": 3, "line": "third frame"}])"));
    ASSERT_EQ(d["sequences"].size(), 2u) << d["sequences"];
    EXPECT_EQ(d["sequences"][0], nlohmann::json::parse(
        R"({"object": "Hall/Speaker", "component": "HistoryMaker", "waits": "next frame"})"));
    EXPECT_EQ(d["sequences"][1]["component"], "HistoryMaker");
    EXPECT_NEAR(d["sequences"][1]["waits"]["seconds"].get<double>(), 2 - 2.0 / 60, 1e-4);
    EXPECT_NEAR(d["sequences"][1]["waits"]["until"].get<double>(), 2 + 3.0 / 60, 1e-4);
}

}  // namespace
}  // namespace lt

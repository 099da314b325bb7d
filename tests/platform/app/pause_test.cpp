// A phone sending the game to the background: the `app` script word stands for the
// system's events. While away, game time, sounds and the advert timers stand still; back
// again, the game goes on as if the pause had not happened.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "test_components.h"
#include "platform/app/host.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/loop/log.h"
#include "platform/loop/time.h"
#include "platform/scene/object.h"
#include "platform/services/ad_network.h"
#include "platform/services/services.h"

namespace lt {
namespace {

// Slows the game to half speed, as the hero state does, asks the advertising network for a
// rewarded video and says the scaled time once a second.
class Pacer : public Component {
public:
    LT_COMPONENT_TYPE(Pacer)
    void Fields(FieldVisitor&) override {}
    void OnStart() override {
        Svc().time->timeScale = 0.5f;
        Svc().ads->Initialize("app");
        Svc().ads->Rewarded().LoadAd(AdRequest::Empty(), "unit");
        StartSequence(Ticks());
    }
    Sequence Ticks() {
        for (int i = 1;; ++i) {
            co_await Wait(1);
            Svc().log->Line("tick " + std::to_string(i));
        }
    }
};
LT_TEST_COMPONENT(Pacer)

struct Pause : ::testing::Test {
    std::string dir = ::testing::TempDir() + "/lintara_pause_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir + "/levels");
        // A 3.5 s blast that starts with the level.
        std::ofstream(dir + "/levels/0.json") << R"({"objects": [
          {"name": "Pacer", "components": [{"type": "Pacer"}, {"type": "AudioSource", "clip": "sounds/blast.ogg"}]}]})";
    }
    std::unique_ptr<Host> Start(const std::string& script) {
        HostDef d;
        d.levelsDir = dir + "/levels";
        d.echoLog = false;
        auto host = std::make_unique<Host>(d);
        host->SetScript(ParseScript(script, "pause.txt"));
        host->GetEngine().LoadLevel(0);
        return host;
    }
    static void RunUntil(Host& host, double seconds) {
        while (host.Elapsed() + 1e-9 < seconds) host.Frame(1.0f / 60);
    }
    std::string DumpOf(Host& host, const std::string& name) {
        host.Dump(dir + "/" + name);
        std::stringstream bytes;
        bytes << std::ifstream(dir + "/" + name).rdbuf();
        return bytes.str();
    }
    static AudioSource& Blast(Host& host) { return *host.GetScene().Find("Pacer")->GetComponent<AudioSource>(); }
};

TEST_F(Pause, EverythingStandsInTheBackgroundAndGoesOnWhereItWas) {
    auto away = Start("0.5 app background\n5.5 app foreground\n");
    Engine& e = away->GetEngine();
    RunUntil(*away, 0.5);
    const double scaledAtPause = e.time.time, unscaledAtPause = e.time.unscaledTime;
    const long long frameAtPause = e.time.frame;

    RunUntil(*away, 5.0);  // four and a half seconds away
    EXPECT_TRUE(e.Paused());
    EXPECT_EQ(e.time.timeScale, 0);
    EXPECT_EQ(e.time.time, scaledAtPause);
    EXPECT_EQ(e.time.unscaledTime, unscaledAtPause) << "advert timers count unscaled time";
    EXPECT_EQ(e.time.frame, frameAtPause);
    EXPECT_TRUE(e.services.audio->Paused());
    EXPECT_TRUE(Blast(*away).IsPlaying()) << "the 3.5 s blast would have ended; it holds instead";
    EXPECT_FALSE(e.services.ads->Rewarded().IsLoaded()) << "the video takes a second of play to load";
    EXPECT_TRUE(e.log.Lines().empty());

    RunUntil(*away, 8.0);
    EXPECT_FALSE(e.Paused());
    EXPECT_EQ(e.time.timeScale, 0.5f) << "the game's own time scale comes back";
    EXPECT_FALSE(e.services.audio->Paused());

    // Three seconds played, as a run that never left.
    auto stayed = Start("");
    RunUntil(*stayed, 3.0);
    EXPECT_EQ(DumpOf(*away, "away.json"), DumpOf(*stayed, "stayed.json"));
    EXPECT_EQ(e.log.Lines(), stayed->GetEngine().log.Lines());
    EXPECT_EQ(e.log.Lines(), std::vector<std::string>{"tick 1"});
    EXPECT_TRUE(Blast(*away).IsPlaying());
    EXPECT_TRUE(e.services.ads->Rewarded().IsLoaded());
}

TEST_F(Pause, TheEventTwiceIsOnePause) {
    // A phone sends focus-lost and will-enter-background together; one return resumes.
    auto host = Start("0.5 app background\n0.6 app background\n1 app foreground\n1.1 app foreground\n");
    Engine& e = host->GetEngine();
    RunUntil(*host, 0.8);
    EXPECT_TRUE(e.Paused());
    RunUntil(*host, 1.5);
    EXPECT_FALSE(e.Paused());
    EXPECT_EQ(e.time.timeScale, 0.5f);
}

TEST_F(Pause, TheWordIsReadAsItsRowSays) {
    EXPECT_NO_THROW(ParseScript("1 app background\n2 app foreground\n", "t"));
    try {
        ParseScript("1 app sleep\n", "t");
        ADD_FAILURE() << "accepted";
    } catch (const ScriptError& err) {
        EXPECT_NE(std::string(err.what()).find("app must be background or foreground"), std::string::npos) << err.what();
    }
}

}  // namespace
}  // namespace lt

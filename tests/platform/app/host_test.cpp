// The headless runner end to end: a level, a script, the log on schedule and the dump.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "test_components.h"
#include "platform/app/host.h"
#include "platform/app/runner.h"
#include "platform/loop/log.h"
#include "platform/loop/time.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/services/services.h"

namespace lt {
namespace {

// Says the time once a second, and "key" when space went down this frame.
class Metronome : public Component {
public:
    LT_COMPONENT_TYPE(Metronome)
    float every = 1;
    // The same visit serves both ways: the level file's "every" of 2.5 arrives here before the
    // sequence starts, and the dump reads it back under "fields".
    void Fields(FieldVisitor& v) override { v("every", every); }
    void OnStart() override { StartSequence(Beat()); }
    void OnUpdate() override {
        if (Svc().input->KeyDown("space")) Svc().log->Line("key at frame " + std::to_string(Svc().time->frame));
    }
    // Never ends by itself. It waits before it speaks, so beat 1 comes one full interval after the
    // start, not in the first frame.
    Sequence Beat() {
        for (int i = 1;; ++i) {
            co_await Wait(every);
            Svc().log->Line("beat " + std::to_string(i) + " at frame " + std::to_string(Svc().time->frame));
        }
    }
};
// The level file below asks for this component by the text "Metronome", and a type text that
// nothing has registered stops the load, as the "Nope" case further down shows.
LT_TEST_COMPONENT(Metronome)

struct HostTest : ::testing::Test {
    // One folder a test: ctest runs them side by side.
    std::string dir = ::testing::TempDir() + "/lintara_host_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Clears what an earlier run left first, so an old mid.json can't stand in for a dump that
    // this run failed to write.
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir + "/levels");
        // 2.5 is exact in binary, so the dumped field can be compared for equality without a
        // tolerance.
        std::ofstream(dir + "/levels/0.json") << R"({"objects": [
          {"name": "Clock", "tag": "Respawn", "layer": 3, "position": [1, 2, 3],
           "components": [{"type": "Metronome", "every": 2.5}]}]})";
    }
    // The log stays readable through Lines() with echoLog off, and that is where the tests look
    // for the beats and keys.
    HostDef Def() {
        HostDef d;
        d.levelsDir = dir + "/levels";
        d.echoLog = false;
        return d;
    }
};

// Frames count from 1 and a line runs in the first frame that begins at or after its time. At 60
// frames a second, 0.5 s is 30 whole frames, so the key lands in frame 31; 2.5 s is 150 frames, so
// beat 1 lands in frame 151. Beat 4 would need frame 601, one past the end of the loop.
TEST_F(HostTest, TenSecondsHeadlessKeepTheScheduleAndDumpTheScene) {
    Host host(Def());
    // The comment and the blank line must be skipped without upsetting the lines after them. The
    // dump at 9.9 s falls before the 10 s run ends, so the file exists when it is read.
    host.SetScript(ParseScript("0.5 key space\n# a comment\n\n3 key space\n9.9 dump \"" + dir + "/mid.json\"\n", "t.txt"));
    host.GetEngine().LoadLevel(0);
    for (int i = 0; i < 600; ++i) host.Frame(1.0f / 60);
    std::vector<std::string> want = {"key at frame 31", "beat 1 at frame 151", "key at frame 181",
                                     "beat 2 at frame 301", "beat 3 at frame 451"};
    EXPECT_EQ(host.GetEngine().log.Lines(), want);
    std::ifstream in(dir + "/mid.json");
    auto dump = nlohmann::json::parse(in);
    EXPECT_EQ(dump["level"], 0);
    ASSERT_EQ(dump["objects"].size(), 1u);
    EXPECT_EQ(dump["objects"][0]["path"], "Clock");
    EXPECT_EQ(dump["objects"][0]["tag"], "Respawn");
    EXPECT_EQ(dump["objects"][0]["position"], nlohmann::json::parse("[1, 2, 3]"));
    EXPECT_EQ(dump["objects"][0]["components"][0]["fields"]["every"], 2.5);
}

// The browser page's hook hands over lines while the game runs: their times count from
// that frame, and they take their place among the lines still waiting.
TEST_F(HostTest, LinesAddedWhileRunningCountFromNowAndRunInTimeOrder) {
    Host host(Def());
    host.SetScript(ParseScript("0.5 key space\n3 key space\n", "t.txt"));
    host.GetEngine().LoadLevel(0);
    for (int i = 0; i < 60; ++i) host.Frame(1.0f / 60);
    // Added after 60 frames, which is 1 s: 0.5 becomes 1.5 s (frame 91) and 2.5 becomes 3.5 s
    // (frame 211). The waiting line at 3 s (frame 181) has to run between them, so putting the new
    // lines at the end of the queue would fail.
    host.AppendScript(ParseScript("0.5 key space\n2.5 key space\n", "page script"));
    // 300 frames in all, which stops just short of beat 2 at frame 301.
    for (int i = 0; i < 240; ++i) host.Frame(1.0f / 60);
    std::vector<std::string> want = {"key at frame 31", "key at frame 91", "beat 1 at frame 151", "key at frame 181",
                                     "key at frame 211"};
    EXPECT_EQ(host.GetEngine().log.Lines(), want);
}

TEST_F(HostTest, AScriptNamingAMissingObjectStopsWithTheLine) {
    Host host(Def());
    // Parsing accepts the path, since objects are only looked up when the line runs. Time 0 makes
    // that the very first frame.
    host.SetScript(ParseScript("0 press \"Nowhere/Button\"\n", "t.txt"));
    host.GetEngine().LoadLevel(0);
    try {
        host.Frame(1.0f / 60);
        ADD_FAILURE() << "ran on";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("t.txt:1: no object at \"Nowhere/Button\""), std::string::npos) << e.what();
    }
}

TEST(ScriptFile, BadLinesNameTheirLineAndReason) {
    struct Case { const char* text; const char* expect; };
    const Case cases[] = {
        {"abc key space", "t:1: the line must start with a time"},
        {"1 jump", "t:1: unknown command \"jump\""},
        {"1 stick up 0 1", "stick must be left or right"},
        {"1 stick left x 1", "argument 2 of \"stick\" must be a number"},
        {"# fine\n1 press Menu", "t:2: argument 1 of \"press\" must be a text in double quotes"},
        {"1 type \"A\" \"open", "a text in quotes is not closed"},
        {"2 key a\n1 key b", "t:2: times must not go backwards"},
        {"1 advert maybe", "advert must be finished, skipped, failed, left or unready"},
        {"1 pointer 3", "\"pointer\" takes 2 arguments, got 1"},
        {"1 touch press 1 2", "touch must be down, move or up, got \"press\""},
        {"1 touch down 1", "\"touch\" takes 3 or 4 arguments, got 2"},
        {"1 touch up 1 2 one", "argument 4 of \"touch\" must be a number"},
        {"1 text abc", "argument 1 of \"text\" must be a text in double quotes"},
        {"1 edit undo", "edit must be erase or submit, got \"undo\""},
        {"1 stick left 0 0 hold", "argument 4 of \"stick\" must be held, got \"hold\""},
    };
    for (const Case& c : cases) {
        try {
            ParseScript(c.text, "t");
            ADD_FAILURE() << c.text;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
        }
    }
    // A backslash before a quote keeps that quote inside the text instead of closing it. args[0]
    // is the path, so the typed text is args[1].
    auto ok = ParseScript("0.25 type \"Canvas/Field\" \"Ячейка \\\"3\\\"\"\n", "t");
    ASSERT_EQ(ok.size(), 1u);
    EXPECT_EQ(ok[0].args[1], "Ячейка \"3\"");
}

TEST(CommandLine, OptionsAndTheirErrors) {
    RunOptions o = ParseOptions({"--headless", "--level", "2", "--seconds", "1.5", "--seed", "9", "--window", "800x600"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.level, 2);
    EXPECT_EQ(*o.seconds, 1.5);
    EXPECT_EQ(o.seed, 9u);
    EXPECT_EQ(o.width, 800);
    // A size without its "x" part, an option without its value and an unknown option all end in
    // the same error type.
    EXPECT_THROW(ParseOptions({"--window", "800"}), UsageError);
    EXPECT_THROW(ParseOptions({"--level"}), UsageError);
    EXPECT_THROW(ParseOptions({"--fly"}), UsageError);
}

TEST(CommandLine, NumbersItCannotHonourAreRefused) {
    struct Case {
        const char* option;
        const char* value;
    };
    // Many of these would pass a plain C conversion: strtoull skips leading blanks, takes a plus
    // sign and wraps "-1" round to the largest value. 18446744073709551616 is 2^64, one too many
    // for 64 unsigned bits, and 2147483648 is 2^31, one too many for a 32-bit int.
    const Case cases[] = {
        {"--seconds", "1e30"}, {"--seconds", "-2"},   {"--seconds", "nan"}, {"--seconds", "inf"},
        {"--seconds", " 3"},   {"--seed", "-1"},      {"--seed", " 5"},     {"--seed", "5 "},
        {"--seed", "+5"},      {"--seed", "18446744073709551616"},          {"--level", "-1"},
        {"--level", " 1"},     {"--level", "2147483648"},                   {"--window", "800x 600"},
        {"--quality", "6"},    {"--quality", "-1"},                         {"--quality", "high"},
    };
    for (const Case& c : cases) {
        // The quotes round the value make a leading or trailing blank visible in a failure
        // message.
        SCOPED_TRACE(std::string(c.option) + " '" + c.value + "'");
        try {
            ParseOptions({c.option, c.value});
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.option), std::string::npos) << e.what();
        }
    }
    // The ends of the ranges are still honoured.
    RunOptions o = ParseOptions({"--seed", "18446744073709551615", "--seconds", "31536000", "--level", "0"});
    // 2^64 - 1, the neighbour of the refused 2^64, must come through without losing a digit.
    EXPECT_EQ(o.seed, 18446744073709551615u);
    EXPECT_EQ(*o.seconds, 31536000.0);
    EXPECT_EQ(*ParseOptions({"--seconds", ".5"}).seconds, 0.5);
    EXPECT_EQ(*ParseOptions({"--quality", "0"}).quality, 0);
    EXPECT_EQ(*ParseOptions({"--quality", "5"}).quality, 5);
    // Not giving the option must stay distinct from giving 0, which is a valid quality, so the
    // field is empty rather than zero.
    EXPECT_FALSE(ParseOptions({}).quality);
}

TEST(CommandLine, TheGameReportsABrokenLevelAndExits) {
    std::string dir = ::testing::TempDir() + "/lintara_cli";
    std::filesystem::create_directories(dir + "/levels");
    std::ofstream(dir + "/levels/0.json") << R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})";
    // popen hands over standard output only, so 2>&1 is needed to catch messages written to the
    // error stream.
    std::string cmd = std::string(LINTARA_BINARY) + " --headless --seconds 1 --data " + dir + "/data --levels " + dir + "/levels 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    // Called after reading to the end of the output, so the program can't block on a full pipe
    // while this waits for it. The result is a wait status, and zero would mean a normal exit with
    // code 0.
    int status = pclose(p);
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find("0.json: object \"A\" component 0: unknown component type \"Nope\""), std::string::npos) << out;
    // A level asked for on the command line that is not there stays an error.
    cmd = std::string(LINTARA_BINARY) + " --headless --seconds 1 --level 7 --data " + dir + "/data --levels " + dir + "/levels 2>&1";
    p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    // Emptied so that the second check can't be met by text from the first run.
    out.clear();
    while (fgets(buf, sizeof buf, p)) out += buf;
    EXPECT_NE(pclose(p), 0);
    EXPECT_NE(out.find("7.json: cannot open the level file"), std::string::npos) << out;
}

}  // namespace
}  // namespace lt

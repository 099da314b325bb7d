// A store that reads but cannot be written keeps showing what the player saved, with
// saving off: a full disk at start, a disk that fills while playing, a read-only folder.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "store_test_support.h"
#include "test_vfs.h"

namespace lt {
namespace {

namespace fs = std::filesystem;

void SaveCellTwo(const std::string& path) {
    Log log;
    log.echo = false;
    auto store = OpenFileStore(path, log);
    store->SetString("Privacy Policy", "Yes");  // agreed at an earlier start, so a tap skips the film
    store->SetString("Langvich", "EN");
    store->SetInt("Save2", 1);
    store->SetInt("SceneOpen2", 1);
    store->SetFloat("Senc", 55.0f);
}

bool Mentions(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

TEST_F(StoreTest, AFullDiskAtStartShowsTheSavedSettingsWithSavingOff) {
    SaveCellTwo(Path());
    const std::string before = ReadBytes(Path());
    test::TestVfs vfs;
    vfs.SetDiskFull(true);
    {
        auto store = OpenFile();
        EXPECT_EQ(store->GetInt("Save2"), 1);
        EXPECT_EQ(store->GetString("Langvich"), "EN");
        EXPECT_EQ(store->GetFloat("Senc"), 55.0f);
        EXPECT_FALSE(store->Saving());
        EXPECT_TRUE(Mentions(log.Lines(), "cannot be written")) << log.Lines()[0];
        EXPECT_TRUE(fs::directory_iterator(dir.path()) != fs::directory_iterator());
        store->SetInt("Save3", 1);
        store->Commit();
        store->Flush();
        EXPECT_EQ(store->UnsavedKeys(), 1u);
    }
    EXPECT_TRUE(Mentions(log.Lines(), "never reached " + Path())) << log.Lines().back();
    vfs.SetDiskFull(false);
    EXPECT_EQ(ReadBytes(Path()), before);
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find("broken"), std::string::npos) << entry.path();
}

TEST_F(StoreTest, ADiskThatFillsWhilePlayingTurnsSavingOffUntilSavesLandAgain) {
    test::TestVfs vfs;
    auto store = OpenFile();
    store->SetInt("Save1", 1);
    store->Commit();
    store->Flush();
    EXPECT_TRUE(store->Saving());
    vfs.SetDiskFull(true);
    for (int i = 0; i < 200; ++i) store->SetString("Save1Note" + std::to_string(i), std::string(100, 'n'));
    store->Commit();
    store->Flush();
    EXPECT_FALSE(store->Saving());
    EXPECT_GT(store->UnsavedKeys(), 0u);
    vfs.SetDiskFull(false);
    store->SetInt("Save2", 1);
    store->Commit();
    store->Flush();
    EXPECT_TRUE(store->Saving());
    EXPECT_EQ(store->UnsavedKeys(), 0u);
    store.reset();
    EXPECT_EQ(OpenFile()->GetString("Save1Note199"), std::string(100, 'n'));
}

// The real game on a data folder it may not write: run as another user when the tests run
// as root (who may write anywhere), else with the folder's write permission taken away.
struct GameRun {
    int status = -1;
    std::string output;
};
GameRun RunGameOn(const std::string& dataDir, const std::string& extra) {
    std::string prefix;
    if (geteuid() == 0) prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    const std::string cmd = prefix + LINTARA_BINARY + std::string(" --headless --seconds 0.5 --data ") + dataDir + " " + extra + " 2>&1";
    GameRun run;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return run;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) run.output += buf;
    run.status = pclose(p);
    return run;
}

TEST_F(StoreTest, AReadOnlyDataFolderShowsEverySavedCellAndSaysSavingIsOff) {
    if (geteuid() == 0 && std::system("setpriv --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "needs setpriv to drop root";
    const std::string data = Path("data");
    fs::create_directories(data);
    SaveCellTwo(data + "/settings.db");
    const std::string out = Path("out");
    fs::create_directories(out);
    chmod(dir.path().c_str(), 0755);
    chmod(out.c_str(), 0777);
    chmod((data + "/settings.db").c_str(), 0444);
    chmod(data.c_str(), 0555);

    // The main menu shows cell 2 as saved, in English, with the notice up.
    std::ofstream(out + "/look.script") << "0.1 touch down 900 60\n0.15 touch up 900 60\n";
    chmod((out + "/look.script").c_str(), 0644);
    GameRun look = RunGameOn(data, "--script " + out + "/look.script --dump " + out + "/menu.json");
    // (The menu may store a flag of its own at start; that is lost too, and said so.)
    EXPECT_EQ(look.status != 0, look.output.find("settings could not be saved") != std::string::npos) << look.output;
    std::ifstream in(out + "/menu.json");
    ASSERT_TRUE(in) << look.output;
    const auto dump = nlohmann::json::parse(in);
    std::map<std::string, nlohmann::json> objects;
    for (const auto& o : dump["objects"]) objects[o["path"]] = o;
    auto text = [&](const std::string& path) {
        for (const auto& c : objects[path]["components"])
            if (c["type"] == "Text") return c["fields"]["text"].get<std::string>();
        return std::string("(no text at " + path + ")");
    };
    EXPECT_EQ(text("Canvas/LoadGame/Browser/Slots/Slot2/Label"), "Cell 2 has a save");
    EXPECT_EQ(text("Canvas/LoadGame/Browser/Slots/Slot3/Label"), "Cell 3 is empty");
    EXPECT_TRUE(objects["Canvas/SaveNotice/Banner"]["activeSelf"].get<bool>());
    EXPECT_EQ(text("Canvas/SaveNotice/Banner/Label"), "Saving is off: the data folder cannot be written or the disk is full");
    EXPECT_NE(look.output.find("cannot be written"), std::string::npos) << look.output;

    // Starting a new game writes the slot request, which cannot be kept: the run says so
    // and does not end as a success.
    std::ofstream(out + "/new.script") << "0.1 touch down 900 60\n0.15 touch up 900 60\n"
                                          "0.35 press \"Canvas/Main/NewGame\"\n"
                                          "0.4 press \"Canvas/NewGame/Yes\"\n";
    chmod((out + "/new.script").c_str(), 0644);
    GameRun play = RunGameOn(data, "--script " + out + "/new.script");
    EXPECT_NE(play.status, 0) << play.output;
    EXPECT_NE(play.output.find("never reached"), std::string::npos) << play.output;
    EXPECT_NE(play.output.find("settings could not be saved"), std::string::npos) << play.output;

    chmod(data.c_str(), 0755);
    chmod((data + "/settings.db").c_str(), 0644);
    EXPECT_EQ(Query(data + "/settings.db", "SELECT value FROM settings WHERE key = 'Save2'"),
              (std::vector<std::vector<std::string>>{{"1"}}));
}

}  // namespace
}  // namespace lt

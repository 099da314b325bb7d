// The camera helpers: the frame readout, the screenshot key's files, the billboard and
// the looking object.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "hero/camera_helpers.h"
#include "menus/main_menu.h"
#include "platform/app/script.h"
#include "platform/loop/time.h"
#include "platform/render/window.h"
#include "platform/ui/text.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

TEST(ScriptsFPS, SettlesOnTheSteadyFrameTime) {
    LevelHost game;
    game.LoadText(R"({"objects": [{"name": "Fps", "components": [{"type": "Text"}, {"type": "ScriptsFPS", "txt": "Fps"}]}]})");
    // One frame of 1/30 s moves the readout only a tenth of the way from zero, so the text shows
    // 1/300 s and not the frame's real length.
    game.GetHost().Frame(1.0f / 30);
    // The first frame: a tenth of the frame time.
    EXPECT_EQ(game.Get<Text>("Fps").text, FrameTimeText(1.0f / 300));
    // 1/300 s is 3.33 ms, cut to one decimal, and its inverse is the 300 fps in brackets.
    EXPECT_EQ(game.Get<Text>("Fps").text, "3.3 ms (300 fps)");
    // Three hundred more equal frames give the smoothed value time to reach 1/30 s, which reads as
    // 33.3 ms and 30 fps.
    for (int i = 0; i < 300; ++i) game.GetHost().Frame(1.0f / 30);
    EXPECT_EQ(game.Get<Text>("Fps").text, "33.3 ms (30 fps)");
}

TEST(ScriptsFPS, HidesItselfUnlessTheBuildShowsIt) {
    LevelHost game;
    game.Load(1);
    game.Frames();
    EXPECT_FALSE(game.Find("Canvas/Hud/Fps").ActiveSelf()) << "the game's build setting dev.showFps is 0";
}

TEST(Screenshot, NamesCountOnAndPadToTwoDigits) {
    EXPECT_EQ(ScreenshotName(1, 1280, 720, "1"), "Sreenshot01_1280x720__SceneID1.png");
    EXPECT_EQ(ScreenshotName(12, 800, 480, "2"), "Sreenshot12_800x480__SceneID2.png");
    // Two digits are a minimum width: a third digit is kept, so numbers from 100 on stay distinct.
    EXPECT_EQ(ScreenshotName(100, 1280, 720, "1"), "Sreenshot100_1280x720__SceneID1.png");
}

// Two presses of G in a window write two new files beside one that was there already.
TEST(Screenshot, EveryKeyPressWritesANewFileAndNoneIsOverwritten) {
    // The process id keeps test runs that go on at the same time out of each other's folder, and
    // the removal below clears what an earlier process with the same id may have left.
    const fs::path data = fs::temp_directory_path() / ("lintara-shots-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data / "screenshots");
    // The name has to match the window size and the scene id the game will use. Only then does
    // this file occupy number 1 and force the first key press on to number 2.
    const fs::path taken = data / "screenshots" / ScreenshotName(1, 1280, 720, "1");
    { std::ofstream(taken) << "kept"; }
    std::unique_ptr<LevelHost> host;
    try {
        // The host is held by pointer so that it can be built inside the try block, used after it
        // and destroyed before the folder is removed. A machine that cannot open a window skips
        // the test instead of failing it.
        host = std::make_unique<LevelHost>(LevelHostDef{.dataDir = data.string(), .window = true});
    } catch (const WindowError&) {
        GTEST_SKIP() << "no window here";
    }
    host->Load(1);
    host->GetHost().SetScript(ParseScript("0.1 key g\n0.3 key g\n", "shots.script"));
    host->Frames(30);
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(data / "screenshots")) files.push_back(e.path().filename().string());
    // A directory iterator gives its entries in no fixed order, so they are sorted before the
    // comparison with the numbered list.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{ScreenshotName(1, 1280, 720, "1"), ScreenshotName(2, 1280, 720, "1"), ScreenshotName(3, 1280, 720, "1")}));
    std::ifstream kept(taken);
    std::string word;
    kept >> word;
    EXPECT_EQ(word, "kept");
    // The size check rules out an empty or barely started file without depending on the picture's
    // content.
    EXPECT_GT(fs::file_size(data / "screenshots" / ScreenshotName(2, 1280, 720, "1")), 1000u);
    // The host goes first, so that it no longer uses the data folder when the folder is deleted.
    host.reset();
    fs::remove_all(data);
}

TEST(Screenshot, WithoutADataFolderNothingIsWrittenAndTheGameGoesOn) {
    LevelHost game;  // memory store, no data folder
    game.Load(1);
    game.GetHost().SetScript(ParseScript("0 key g\n", "shot.script"));
    game.Frames(3);
    EXPECT_EQ(game.Get<MakeScreenshotByMouseClick>("Screenshots").counter, 1);
}

TEST(SmolCam, TurnsItsObjectTowardsTheTargetAndTargetCameraFacesTheCamera) {
    LevelHost game;
    game.LoadText(R"({"objects": [
      {"name": "Target", "position": [5, 0, 0]},
      {"name": "Eye", "components": [{"type": "SmolCam", "target": "Target"}]},
      {"name": "Cam", "position": [0, 0, -4]},
      {"name": "Sign", "position": [0, 0, 4], "components": [{"type": "TargetCamera", "targ": "Sign", "cam": "Cam"}]}]})");
    game.Frames();
    // The target lies 5 along x from the eye at the origin, so the forward vector must be (1, 0,
    // 0).
    const Vec3 eye = game.Find("Eye").transform.Forward();
    EXPECT_NEAR(eye.x, 1, 1e-4);
    EXPECT_NEAR(eye.z, 0, 1e-4);
    // The sign stands at z 4 and the camera at z -4, so facing the camera means looking along -z.
    const Vec3 sign = game.Find("Sign").transform.Forward();
    EXPECT_NEAR(sign.z, -1, 1e-4);
    // Moving the target behind the eye shows that the direction is worked out again during play
    // and not just once at the start.
    game.Find("Target").transform.SetPosition({0, 0, -5});
    game.Frames();
    EXPECT_NEAR(game.Find("Eye").transform.Forward().z, -1, 1e-4);
}

TEST(Fpp, CapsTheFrameRateAtThirty) {
    LevelHost game;
    game.LoadText(R"({"objects": [{"name": "Cap", "components": [{"type": "Fpp"}]}]})");
    game.Frames();
    EXPECT_EQ(game.GetEngine().time.targetFrameRate, 30);
}

}  // namespace
}  // namespace lt::test

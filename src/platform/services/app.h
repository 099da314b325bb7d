#pragma once
// Application services: level changes, quitting, outside web pages and the build settings.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lt {

class Log;

// The settings fixed when the game is built: outside web addresses and advertising
// identifiers, read from one file (assets/build-settings.json).
struct BuildSettings {
    std::map<std::string, std::string, std::less<>> values;
    // The value under `name`, or "" when the build has none.
    std::string Get(std::string_view name) const;
    // Reads the file; a missing or broken file is an error naming it.
    static BuildSettings Load(const std::string& path);
};

class App {
public:
    App(BuildSettings settings, Log& diag, bool headless) : settings_(std::move(settings)), diag_(diag), headless_(headless) {}

    const BuildSettings& Settings() const { return settings_; }
    bool Headless() const { return headless_; }

    // Loads the level of that index at the end of the frame.
    void LoadLevel(int index) { pendingLevel_ = index; }
    // Where the level files are read: <dir>/<index>.json.
    void SetLevelsDir(std::string dir) { levelsDir_ = std::move(dir); }
    std::string LevelPath(int index) const;
    // Whether the game has a level of that index (a save may name one it lacks).
    bool LevelExists(int index) const;
    int PendingLevel() const { return pendingLevel_; }
    void ClearPendingLevel() { pendingLevel_ = -1; }
    int LevelIndex() const { return levelIndex_; }
    // The level played before this one; -1 in the first level of the run.
    int PreviousLevelIndex() const { return previousLevelIndex_; }
    void SetLevelIndex(int index) {
        previousLevelIndex_ = levelSet_ ? levelIndex_ : -1;
        levelSet_ = true;
        levelIndex_ = index;
    }

    // The player's data folder ("" when nothing is kept on disk).
    const std::string& DataDir() const { return dataDir_; }
    void SetDataDir(std::string dir) { dataDir_ = std::move(dir); }

    // Captures the screen to a PNG file at the end of the frame (a window only; headless
    // there is no frame, which is logged). A failed write is logged, not fatal.
    void RequestScreenshot(std::string path) { screenshots_.push_back(std::move(path)); }
    std::vector<std::string> TakeScreenshotRequests() { return std::exchange(screenshots_, {}); }

    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // Opens an outside page in the device's browser. Only addresses that the build
    // settings hold are opened, and without a shell; headless the request is only logged.
    bool OpenUrl(std::string_view url);
    const std::vector<std::string>& OpenedUrls() const { return opened_; }

private:
    BuildSettings settings_;
    Log& diag_;
    bool headless_;
    std::string levelsDir_ = "levels";
    int pendingLevel_ = -1;
    int levelIndex_ = 0;
    int previousLevelIndex_ = -1;
    bool levelSet_ = false;
    bool quitRequested_ = false;
    std::vector<std::string> opened_;
    std::string dataDir_;
    std::vector<std::string> screenshots_;
};

}  // namespace lt

/*
 * Turns objects towards a point every frame, sets the target frame rate at start, and serves the
 * readout and the screenshot key. A screenshot needs a data folder and a subfolder that can be
 * made; only then is a free name picked and the path handed to the app.
 */
#include "hero/camera_helpers.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/loop/input.h"
#include "platform/loop/log.h"
#include "platform/loop/time.h"
#include "platform/services/app.h"
#include "platform/services/services.h"

namespace lt {

void Fpp::OnStart() { Svc().time->targetFrameRate = kFrameRate; }

void TargetCamera::OnUpdate() {
    const Vec3 forward = cam->Position() - targ->Position();
    // With both at the same point there is no direction to look along, so the old rotation stays.
    if (forward.Length() > 0) targ->SetRotation(Quat::LookRotation(forward));
}

void SmolCam::OnUpdate() { Trans().LookAt(target->transform.Position()); }

std::string FrameTimeText(float seconds) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f ms (%.0f fps)", static_cast<double>(seconds) * 1000, 1.0 / static_cast<double>(seconds));
    return buf;
}

void ScriptsFPS::OnStart() {
    if (!setting.empty() && Svc().app->Settings().Get(setting) != "1") Object().SetActive(false);
}

void ScriptsFPS::OnUpdate() {
    // Closes a tenth of the gap each frame: from 0 with steady 0.02 s frames it goes 0.002,
    // 0.0038, so the first readouts show too high a rate.
    deltaTime += (Svc().time->unscaledDelta - deltaTime) * 0.1f;
    txt->text = FrameTimeText(deltaTime);
}

std::string ScreenshotName(int number, int width, int height, const std::string& level) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", number);
    return "Sreenshot" + std::string(digits) + "_" + std::to_string(width) + "x" + std::to_string(height) + "__SceneID" + level + ".png";
}

void MakeScreenshotByMouseClick::OnUpdate() {
    if (!Svc().input->KeyDown("g")) return;
    App& app = *Svc().app;
    Log& log = *Svc().diag;
    if (app.DataDir().empty()) {
        log.Line("screenshot: no data folder, nothing is written");
        return;
    }
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(app.DataDir()) / "screenshots";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        log.Line("screenshot: cannot make " + folder.string() + ": " + error.message());
        return;
    }
    const Vec2 size = mainCamera->ScreenSize();
    const int width = static_cast<int>(std::lround(size.x)), height = static_cast<int>(std::lround(size.y));
    const std::string level = std::to_string(app.LevelIndex());
    fs::path file;
    do {
        // The counter moves on with every name tried, so the next press starts past this number
        // even if the file is not on disk yet.
        file = folder / ScreenshotName(counter++, width, height, level);
    } while (fs::exists(file, error));
    app.RequestScreenshot(file.string());
}

}  // namespace lt

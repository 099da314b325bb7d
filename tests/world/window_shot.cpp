/*
 * Runs a level in a window and turns chosen frames into numbers a test can check. While a
 * Blindfold is applied the cameras draw no layer, so Remove has to come before Shoot for the 3D
 * scene to appear in the picture. Shoot passes the frame through a PNG file, and Share and
 * MeanColour then scan the resulting bitmap.
 */
#include "world/window_shot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>

#include "platform/app/host.h"
#include "platform/render/camera.h"
#include "platform/render/window.h"
#include "platform/scene/scene.h"

namespace lt::test::world {

// Only a WindowError becomes null; any other exception still reaches the test.
std::unique_ptr<LevelHost> WindowHost(LevelHostDef def) {
    def.window = true;
    try {
        return std::make_unique<LevelHost>(def);
    } catch (const WindowError&) {
        return nullptr;
    }
}

void Blindfold::Apply(LevelHost& host) {
    Scene& scene = host.GetScene();
    // Another level: its cameras are new ones.
    if (&scene != scene_ || host.GetApp().LevelIndex() != level_) masks_.clear();
    scene_ = &scene;
    level_ = host.GetApp().LevelIndex();
    for (auto& o : scene.Objects())
        for (auto& c : o->Components())
            if (auto* camera = dynamic_cast<Camera*>(c.get())) {
                // emplace keeps an existing entry, so repeated calls don't lose the real mask:
                // after 5 is saved and zeroed, the next frame's attempt to store 0 is ignored.
                masks_.emplace(camera, camera->cullingMask);
                camera->cullingMask = 0;
            }
}

void Blindfold::Remove(LevelHost& host) {
    // The saved pointers belong to the level they were taken from; after a level change they are
    // dropped without being followed.
    if (&host.GetScene() == scene_ && host.GetApp().LevelIndex() == level_)
        for (auto& [camera, mask] : masks_) camera->cullingMask = mask;
    masks_.clear();
    scene_ = nullptr;
}

Bitmap Shoot(LevelHost& host, const std::string& name) {
    const std::string path = ::testing::TempDir() + "/" + name + ".png";
    host.GetHost().SetScreenshotOnNextFrame(path);
    host.Frame();
    std::string error;
    Bitmap shot = ReadImageFile(path, &error);
    EXPECT_FALSE(shot.Empty()) << path << ": " << error;
    std::cout << "[ picture  ] " << path << "\n";
    return shot;
}

double Share(const Bitmap& image, Area area, const PixelTest& test) {
    long passed = 0, all = 0;
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x, ++all) {
            // Pixels are four bytes each, row by row: in a picture 100 wide, x = 3, y = 2 starts
            // at byte (2 * 100 + 3) * 4 = 812. The area isn't clipped, so it must lie within the
            // picture.
            const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
            passed += test(p[0], p[1], p[2]) ? 1 : 0;
        }
    return all ? static_cast<double>(passed) / static_cast<double>(all) : 0;
}

Mean MeanColour(const Bitmap& image, Area area) {
    double r = 0, g = 0, b = 0;
    long all = 0;
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x, ++all) {
            const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
            r += p[0];
            g += p[1];
            b += p[2];
        }
    if (!all) return {0, 0, 0};
    return {r / static_cast<double>(all), g / static_cast<double>(all), b / static_cast<double>(all)};
}

}  // namespace lt::test::world

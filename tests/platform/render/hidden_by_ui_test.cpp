// The 3D passes left out while the UI hides the whole window: runs where SDL can open one
// (a display, Xvfb or SDL's offscreen driver) and is skipped elsewhere.
#include <gtest/gtest.h>

#include <array>

#include "engine_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui_system.h"

namespace lt::test {
namespace {

constexpr int kW = 160, kH = 90;

TEST(HiddenByUi, TheWorldIsDrawnWhenSomethingOfItShowsAndOnceBehindTheCover) {
    std::string error;
    auto window = Window::Create({"cover test", kW, kH, true, false}, &error);
    if (!window) GTEST_SKIP() << "no window here: " << error;
    Renderer renderer(window.get());
    UiSystem ui;
    auto e = MakeEngine();
    e->services.renderer = &renderer;
    e->services.ui = &ui;
    e->AddModule(renderer);
    e->AddModule(ui);
    ui.SetWindow(window.get());
    auto s = e->NewScene();
    Camera& cam = s->CreateObject("Camera").AddComponent<Camera>();
    cam.clearFlags = Camera::SolidColor;
    cam.backgroundColor = {0, 0, 1, 1};
    GameObject& box = s->CreateObject("Box");
    box.transform.SetPosition({0, 0, 3});
    box.AddComponent<MeshRenderer>().mesh = "box";
    GameObject& canvas = s->CreateObject("Canvas");
    canvas.AddComponent<Canvas>().referenceResolution = {kW, kH};
    GameObject& panel = s->CreateObject("Panel", &canvas);
    Image& image = panel.AddComponent<Image>();  // no rectangle: the whole canvas
    e->SetScene(std::move(s));

    struct Case {
        const char* name;
        float alpha;
        bool shown;
        bool drawn;
        std::array<int, 3> corner;  // outside the box: the panel, the sky, or both
    };
    // One frame each, in this order from the level's start.
    const Case cases[] = {
        {"the first frame, under an opaque panel", 1, true, false, {255, 0, 0}},
        {"the second, drawn while hidden so the driver gets ready", 1, true, true, {255, 0, 0}},
        {"a later frame under the opaque panel", 1, true, false, {255, 0, 0}},
        {"a see-through panel", 0.5f, true, true, {128, 0, 127}},
        {"no panel", 1, false, true, {0, 0, 255}},
    };
    for (const Case& c : cases) {
        image.color = {1, 0, 0, c.alpha};
        panel.SetActive(c.shown);
        e->Frame(1.0f / 60);
        Bitmap shot = window->ReadBackBuffer();
        window->Present();
        EXPECT_EQ(renderer.Stats().hidden, !c.drawn) << c.name;
        EXPECT_EQ(renderer.Stats().drawCalls > 0, c.drawn) << c.name;
        const std::uint8_t* p = shot.PixelFromBottom(2, 2);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[i], c.corner[i], 2) << c.name << ", channel " << i;
    }
}

}  // namespace
}  // namespace lt::test

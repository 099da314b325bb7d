// Frame time of a 200-object room with 8 lights, fog and dust at 1280 x 720, at each
// quality level. Needs a window (a display, Xvfb or SDL's offscreen driver); skipped
// without one. The wall-clock time includes finishing the GL work and the swap.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <memory>
#include <string>

#include "platform/loop/engine.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"

namespace lt {
namespace {

// Materials are defined by name on one object and the props refer to them by those names, so both
// sides take them from the same `names` array.
void BuildRoom(Scene& s) {
    GameObject& mats = s.CreateObject("Materials");
    const char* names[] = {"Concrete", "Rust", "Wood", "Tile"};
    const Color colours[] = {{0.6f, 0.6f, 0.6f, 1}, {0.6f, 0.35f, 0.2f, 1}, {0.5f, 0.35f, 0.2f, 1}, {0.8f, 0.8f, 0.75f, 1}};
    for (int i = 0; i < 4; ++i) {
        auto& def = mats.AddComponent<MaterialDef>();
        def.name = names[i];
        def.material.color = colours[i];
    }
    auto& rs = s.CreateObject("Settings").AddComponent<RenderSettings>();
    rs.ambient = {0.04f, 0.04f, 0.05f, 1};
    rs.fog = true;
    rs.fogColor = {0.05f, 0.05f, 0.07f, 1};
    rs.fogStart = 5;
    rs.fogEnd = 40;

    GameObject& eye = s.CreateObject("Camera");
    eye.transform.SetPosition({0, 1.7f, -12});
    eye.transform.SetEulerAngles({10, 0, 0});
    eye.AddComponent<Camera>().clearFlags = Camera::SolidColor;
    // Sits on the camera's object and so shares its position and direction. With the seven lamps
    // below it makes up the 8 lights.
    auto& torch = eye.AddComponent<Light>();
    torch.type = Light::Spot;
    torch.range = 25;
    torch.spotAngle = 40;
    torch.intensity = 2;

    const char* meshes[] = {"box", "sphere", "cylinder", "capsule"};
    for (int i = 0; i < 200; ++i) {
        GameObject& o = s.CreateObject("Prop " + std::to_string(i));
        // Two layers of 100 props, each 20 columns by 5 rows. For i = 127 the column is 7, the row
        // 127 / 20 % 5 = 1 and the layer 1, which gives (-3.5, 1.5, 3).
        o.transform.SetPosition({static_cast<float>(i % 20) * 1.5f - 14, 0.5f + static_cast<float>(i / 100), static_cast<float>(i / 20 % 5) * 3.0f});
        // A multiple of 37 wrapped at 360 gives neighbours unlike headings: prop 9 faces 333
        // degrees, prop 10 faces 10.
        o.transform.SetEulerAngles({0, static_cast<float>(i * 37 % 360), 0});
        auto& r = o.AddComponent<MeshRenderer>();
        r.mesh = meshes[i % 4];
        // The mesh changes with each prop and the material after every four, so 16 props in a row
        // cover all pairings. Prop 6 is a cylinder (6 % 4 = 2) in Rust (6 / 4 % 4 = 1).
        r.materials = {names[i / 4 % 4]};
    }
    for (int i = 0; i < 7; ++i) {
        GameObject& lamp = s.CreateObject("Lamp " + std::to_string(i));
        // The lamps span x from -13.5 to 13.5 and cycle through z = 0, 5 and 10, which spreads
        // their light over the rows of props.
        lamp.transform.SetPosition({static_cast<float>(i) * 4.5f - 13.5f, 3, static_cast<float>(i % 3) * 5});
        auto& l = lamp.AddComponent<Light>();
        l.range = 8;
        l.intensity = 1.2f;
        l.color = {1, 0.8f, 0.6f, 1};
    }
    GameObject& dust = s.CreateObject("Dust");
    dust.transform.SetPosition({0, 1.5f, 0});
    auto& ps = dust.AddComponent<ParticleSystem>();
    ps.emissionRate = 100;
    ps.startLifetime = 4;
    ps.startSize = 0.05f;
    ps.startSpeed = 0.3f;
    ps.shapeAngle = 90;
}

void BM_RenderFrame(benchmark::State& state) {
    std::string error;
    auto window = Window::Create({"render bench", 1280, 720, true, false}, &error);
    if (!window) {
        // SkipWithError only marks the run as failed; the return is what keeps the code below from
        // using the null window.
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    // Locals are destroyed in reverse order: the engine first, then the renderer it points to,
    // then the window the renderer points to. Keep the declarations in this order.
    Renderer renderer(window.get());
    EngineDef def;
    def.echoLog = false;
    Engine engine(std::move(def));
    engine.services.renderer = &renderer;
    engine.AddModule(renderer);
    auto scene = engine.NewScene();
    BuildRoom(*scene);
    engine.SetScene(std::move(scene));
    // Set before the warm-up frames, so that they run at the level being measured.
    renderer.SetQuality(static_cast<int>(state.range(0)));
    for (int i = 0; i < 60; ++i) engine.Frame(1.0f / 60);  // fills the dust, warms the caches
    for (auto _ : state) {
        // The flag is dropped after each frame, so a request to close the window does not cut the
        // run short.
        bool quit = false;
        window->PollEvents(engine.input, quit);
        engine.Frame(1.0f / 60);
        // GL calls may return before the drawing is done; waiting here charges a frame's GPU work
        // to that same frame.
        glFinish();
        window->Present();
    }
    // Read after the loop, so the counters describe the last frame drawn, not an average.
    const RenderStats& s = renderer.Stats();
    state.counters["draws"] = s.drawCalls;
    state.counters["culled"] = s.meshesCulled;
    state.counters["px"] = s.renderWidth * s.renderHeight;
    state.SetLabel(Quality(static_cast<int>(state.range(0))).name);
}
// Time spent waiting for the GPU and the swap is not CPU time, hence the wall clock. DenseRange
// includes both ends, so the last level is the count minus one.
BENCHMARK(BM_RenderFrame)->DenseRange(0, kQualityLevels - 1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
}  // namespace lt

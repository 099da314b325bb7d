#pragma once
// Draws the level. As an engine module its Draw draws every enabled Camera of the active
// objects, in ascending depth, into an offscreen picture at the quality level's scale,
// then stretches that over the window and leaves the frame to the UI, which draws next.
// At full scale without multisampling it draws into the window itself.
//
// Left for the UI after Draw: framebuffer 0 bound, viewport = the whole drawable, depth
// test, blending and face culling off, depth writes on, no program, vertex array or
// texture bound (texture unit 0 active).
//
// Constructed with a null window it is headless: nothing is drawn, quality levels and the
// particle budget still apply. Build it after the window and destroy it before.
#include <memory>

#include "platform/loop/engine_module.h"
#include "platform/render/quality.h"

namespace lt {

class Window;
class Scene;

struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;       // meshes, particle systems and lines
    int instancedDraws = 0;  // draws of several copies of one mesh at once (in drawCalls)
    int meshesDrawn = 0;     // sub-mesh draws after culling
    int meshesCulled = 0;    // outside a camera's view
    int particlesDrawn = 0;
    int renderWidth = 0, renderHeight = 0;  // the offscreen picture
    int samples = 0;
    bool direct = false;  // drawn straight into the window, no offscreen picture
};

class Renderer : public EngineModule {
public:
    explicit Renderer(Window* window);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Puts up the frame the window was handed last (Window::Submit): after the fixed
    // steps, which ran while the driver drew it, and before anything draws again.
    void BeforeUpdate(Scene& scene) override;
    void Draw(Scene& scene) override;
    void OnLevelUnloading(Scene& scene) override;

    // 0 (cheapest) .. 5; takes effect from the next frame. Out-of-range values are held.
    void SetQuality(int level);
    // Sets the level for the whole run: later SetQuality calls (the settings menus
    // applying the stored choice) leave it, so a benchmark draws every level alike.
    void HoldQuality(int level);
    int QualityIndex() const { return quality_; }
    const QualityLevel& CurrentQuality() const { return Quality(quality_); }

    // Copies of one mesh drawn in one call (on by default); off, each is drawn alone, to
    // the same picture.
    void SetInstancing(bool on);

    bool Headless() const { return gl_ == nullptr; }
    Window* GetWindow() const { return window_; }
    const RenderStats& Stats() const { return stats_; }

    struct Gl;  // the GL side, absent when headless

private:
    Window* window_;
    std::unique_ptr<Gl> gl_;
    int quality_ = kDefaultQuality;
    bool held_ = false;
    RenderStats stats_;
};

}  // namespace lt

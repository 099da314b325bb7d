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
// While the UI hides the whole screen (UiSystem::CoversScreen) it only clears the window,
// but for one frame, a level's second: the hidden world is drawn then, so that the driver
// builds its programs (seconds on a software GL) and its textures load while the cover
// shows, and the frame the cover lifts costs no more than any other. A level's first
// picture (the consent panel at a first start, the intro's black screen) so comes up
// without waiting for the world.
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
    bool hidden = false;  // the UI hid the whole screen: no 3D pass was drawn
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
    void OnLevelLoaded(Scene& scene) override;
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
    int levelFrames_ = 0;  // drawn since the level loaded, up to 2
    RenderStats stats_;
};

}  // namespace lt

/*
 * Draws a level's cameras into the window, either directly or through an offscreen target. Draw
 * gathers the active components once, chooses size and sampling from the quality level and the
 * level's settings, then clears and draws meshes and sprites for each camera in depth order. It
 * ends by copying any offscreen picture to the window and resetting GL state for the UI. Without a
 * window gl_ stays null, and Draw merely resets the statistics.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/log.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_gl.h"
#include "platform/render/render_settings.h"
#include "platform/render/shaders.h"
#include "platform/render/window.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"
#include "platform/ui/ui_system.h"

namespace lt {

namespace {

// The result holds plain pointers into the scene, so it must not outlive the frame or any change
// to the objects.
FrameScene Gather(Scene& scene) {
    FrameScene f;
    for (auto& o : scene.Objects()) {
        if (!o->ActiveInHierarchy()) continue;
        for (auto& c : o->Components()) {
            if (!c->enabled) continue;
            Component* comp = c.get();
            if (auto* cam = dynamic_cast<Camera*>(comp)) {
                f.cameras.push_back(cam);
            } else if (auto* light = dynamic_cast<Light*>(comp)) {
                if (light->intensity > 0) f.lights.push_back(light);
            } else if (auto* mr = dynamic_cast<MeshRenderer*>(comp)) {
                // The first call reads the mesh, so one renamed during play is picked up here.
                const MeshData* mesh = mr->Mesh();
                if (!mesh || mesh->indices.empty()) continue;
                Mat4 model = o->transform.LocalToWorld();
                Vec3 s = o->transform.LossyScale();
                // The bounding sphere has to cover the most stretched axis: a scale of (1, -3, 2)
                // multiplies the radius by 3.
                float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
                f.items.push_back({mr, mesh, model, model.TransformPoint(mesh->BoundsCentre()), mesh->BoundsRadius() * scale,
                                   o->layer, Determinant3(model) < 0});
            } else if (auto* ps = dynamic_cast<ParticleSystem*>(comp)) {
                if (ps->AliveCount() > 0) f.particles.push_back(ps);
            } else if (auto* line = dynamic_cast<LineRenderer*>(comp)) {
                if (line->PositionCount() >= 2) f.lines.push_back(line);
            } else if (auto* rs = dynamic_cast<RenderSettings*>(comp)) {
                // The first active settings component wins and later ones are ignored.
                if (!f.settings) f.settings = rs;
            }
        }
    }
    // Cameras with a lower depth draw first and later ones draw over them; the stable sort keeps
    // scene order among equals.
    std::stable_sort(f.cameras.begin(), f.cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return f;
}

CameraView ViewOf(const Camera& cam, float aspect, const RenderSettings* rs, const QualityLevel& q) {
    Mat4 vp = cam.ProjectionMatrix(aspect) * cam.ViewMatrix();
    Quat r = cam.Trans().Rotation();
    // These defaults serve a level without settings: fog off, grey ambient light, and a draw
    // distance so far past the far clip that only fog shortens it noticeably.
    CameraView v{vp, cam.Trans().Position(), r * Vec3::Right(), r * Vec3::Up(), r * Vec3::Forward(), Frustum(vp), cam.cullingMask,
                 {0, 1, 0}, {0.5f, 0.5f, 0.5f, 1}, {0.2f, 0.2f, 0.2f, 1}, cam.farClip + 1e6f};
    if (rs) {
        v.ambient = rs->ambient;
        // Fog needs the consent of both the level and the camera.
        if (rs->fog && cam.fog) {
            v.fog[0] = rs->fogStart;
            v.fog[1] = rs->fogEnd;
            v.fog[2] = 1;
            v.fogColor = rs->fogColor;
            // Only levels with cullBeyondFog skip fully fogged objects; with fogEnd at 300, those
            // wholly beyond 300 units go.
            if (q.cullBeyondFog) v.drawDistance = std::min(v.drawDistance, rs->fogEnd);
        }
    }
    return v;
}

void LeaveStateForUi(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Depth writes go back on because a masked depth buffer is not cleared by glClear.
    glDepthMask(GL_TRUE);
    glUseProgram(0);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace

GlProgram& Renderer::Gl::Sprite() {
    if (!sprite) {
        // If the build throws, sprite stays null and the next call tries again.
        sprite = std::make_unique<GlProgram>("sprite", shaders::kSpriteVertex, shaders::kSpriteFragment);
        GlProgram& p = *sprite;
        // The values must follow the order of the fields in SpriteUniforms.
        spriteU = {p.Uniform("uViewProj"), p.Uniform("uCameraPos"), p.Uniform("uFog"), p.Uniform("uFogColor"),
                   p.Uniform("uTexture"), p.Uniform("uShape"), p.Uniform("uAdditive")};
    }
    return *sprite;
}

// Needs a current GL context, which is why the renderer creates it only when it has a window.
Renderer::Gl::Gl() {
    glGenVertexArrays(1, &spriteVao);
    glGenBuffers(1, &spriteVbo);
    glGenBuffers(1, &instanceVbo);
    glBindVertexArray(spriteVao);
    // Each glVertexAttribPointer call records the buffer bound at that moment, so spriteVbo must
    // be bound before them.
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo);
    // Nine floats make 36 bytes per vertex, with uv at byte 12 and colour at byte 20. Code filling
    // spriteVertices must keep this layout.
    const GLsizei stride = 9 * sizeof(float);  // position, uv, colour
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

Renderer::Gl::~Gl() {
    glDeleteVertexArrays(1, &spriteVao);
    glDeleteBuffers(1, &spriteVbo);
    glDeleteBuffers(1, &instanceVbo);
}

void Renderer::Gl::Report(const std::string& problem) {
    // The text itself is the key, so a message with a changing number in it would be reported for
    // each new value.
    if (!reported.insert(problem).second) return;
    if (diag) diag->Line("Renderer: " + problem);
}

Renderer::Renderer(Window* window) : window_(window) {
    if (window_) gl_ = std::make_unique<Gl>();
}

Renderer::~Renderer() = default;

void Renderer::SetQuality(int level) {
    // Out-of-range levels are clamped, and the call has no effect while a quality is held.
    if (!held_) quality_ = std::clamp(level, 0, kQualityLevels - 1);
}

void Renderer::HoldQuality(int level) {
    // Released for a moment because SetQuality ignores calls while held. Holding again can
    // therefore change the level, while a level's own setting cannot.
    held_ = false;
    SetQuality(level);
    held_ = true;
}

void Renderer::SetInstancing(bool on) {
    if (gl_) gl_->instancing = on;
}

void Renderer::OnLevelLoaded(Scene&) { levelFrames_ = 0; }

void Renderer::OnLevelUnloading(Scene&) { stats_ = {}; }

void Renderer::BeforeUpdate(Scene&) {
    if (window_) window_->ShowSubmitted();
}

void Renderer::Draw(Scene& scene) {
    // Reset before the early return, so a run without a window reports empty statistics too.
    stats_ = {};
    if (!gl_) return;
    window_->ShowSubmitted();
    Gl& gl = *gl_;
    gl.diag = scene.Svc().diag;
    const QualityLevel& q = CurrentQuality();
    int screenW = window_->DrawableWidth(), screenH = window_->DrawableHeight();
    FrameScene frame = Gather(scene);

    // A level's second frame draws the world even when hidden: see the header.
    bool warmUp = levelFrames_ == 1;
    // Runs 0, 1, 2 and then stays at 2, so warmUp is true for one frame per loaded level.
    levelFrames_ = std::min(levelFrames_ + 1, 2);
    UiSystem* ui = scene.Svc().ui;
    stats_.hidden = !warmUp && ui && ui->CoversScreen(scene);
    if (frame.cameras.empty() || stats_.hidden) {
        // Nothing looks at the level, or the UI hides all of it: a black screen rather than
        // last frame's picture.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, screenW, screenH);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        LeaveStateForUi(screenW, screenH);
        return;
    }

    // At a scale of 0.75 a 1280 by 720 window is drawn at 960 by 540. The lower bound of 1 keeps
    // the size valid for a window with no area.
    int w = std::max(1, static_cast<int>(std::lround(screenW * q.renderScale)));
    int h = std::max(1, static_cast<int>(std::lround(screenH * q.renderScale)));
    // A level's msaa of 0 or more overrides the quality level, so 0 turns sampling off even on
    // Ultra; -1 falls through to it.
    int samples = frame.settings && frame.settings->msaa >= 0 ? frame.settings->msaa : q.msaaSamples;
    // At the window's own size and without multisampling the offscreen picture would be a
    // plain copy: draw into the window instead and save a full-screen blit per frame.
    bool direct = w == screenW && h == screenH && samples <= 0;
    if (direct) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        gl.target.Prepare(w, h, samples);
        gl.target.Bind();
    }
    glViewport(0, 0, w, h);
    stats_.renderWidth = w;
    stats_.renderHeight = h;
    // Taken from the prepared target and not from the request, which GL may not be able to meet.
    stats_.samples = direct ? 0 : gl.target.Samples();
    stats_.direct = direct;
    // Uses the window's proportions, since the picture is stretched to them in the end and w and h
    // have been rounded.
    float aspect = static_cast<float>(screenW) / static_cast<float>(std::max(screenH, 1));

    for (Camera* cam : frame.cameras) {
        ++stats_.cameras;
        // Any other clear flag leaves both colour and depth from the cameras before.
        GLbitfield clear = 0;
        if (cam->clearFlags == Camera::Skybox || cam->clearFlags == Camera::SolidColor) {
            const Color& bg = cam->backgroundColor;
            glClearColor(bg.r, bg.g, bg.b, 1);
            clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
        } else if (cam->clearFlags == Camera::DepthOnly) {
            // Keeps the picture so far but forgets its depth, so this camera's objects appear on
            // top of it.
            clear = GL_DEPTH_BUFFER_BIT;
        }
        // An earlier pass may have turned depth writes off, and then the clear would leave the old
        // depth in place.
        glDepthMask(GL_TRUE);
        if (clear) glClear(clear);
        CameraView view = ViewOf(*cam, aspect, frame.settings, q);
        // Meshes go first because see-through sprites blend with the colours already drawn.
        DrawMeshes(gl, frame, view, q, stats_);
        DrawSprites(gl, frame, view, stats_);
    }
    if (!direct) gl.target.BlitToScreen(screenW, screenH);
    LeaveStateForUi(screenW, screenH);
}

}  // namespace lt

#pragma once
// The renderer's GL side, shared by its passes (not for other modules).
#include <GLES3/gl3.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/render/frame_target.h"
#include "platform/render/gl_program.h"
#include "platform/render/gpu_cache.h"
#include "platform/render/lit_programs.h"
#include "platform/render/render_math.h"
#include "platform/render/renderer.h"

namespace lt {

class Camera;
class Light;
class LineRenderer;
class Log;
class MeshRenderer;
class ParticleSystem;
class RenderSettings;

struct SpriteUniforms {
    GLint viewProj, cameraPos, fog, fogColor, texture, shape, additive;
};

struct DrawItem {
    MeshRenderer* renderer;
    const MeshData* mesh;
    Mat4 model;
    Vec3 centre;
    float radius;
    int layer;
    bool mirrored;  // negative scale turns the winding over
};

// What the level holds this frame, gathered once for all cameras.
struct FrameScene {
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<DrawItem> items;
    std::vector<ParticleSystem*> particles;
    std::vector<LineRenderer*> lines;
    RenderSettings* settings = nullptr;
};

struct CameraView {
    Mat4 viewProj;
    Vec3 position, right, up, forward;
    Frustum frustum;
    int mask;
    float fog[3];  // start, end, on (1) or off (0), as the shaders take it
    Color fogColor, ambient;
    float drawDistance;  // objects wholly beyond this are skipped
};

struct Renderer::Gl {
    Gl();
    ~Gl();
    LitPrograms lit;
    // The particle and line program, built when a level first shows one: most draw none,
    // and a program less to build is start-up time saved.
    std::unique_ptr<GlProgram> sprite;
    SpriteUniforms spriteU{};
    GpuCache cache;
    FrameTarget target;
    GLuint spriteVao = 0, spriteVbo = 0;
    // Copies of one mesh with one material and the same lights, next to each other in
    // the drawing order, go in one instanced draw; their poses fill this buffer.
    bool instancing = true;
    GLuint instanceVbo = 0;
    std::vector<float> instanceData;
    unsigned viewStamp = 0;  // counts the views drawn
    std::vector<float> spriteVertices;
    std::set<std::string> reported;
    Log* diag = nullptr;
    // Reports a drawing problem once per run.
    void Report(const std::string& problem);
    // Builds `sprite` on first use; throws RenderError.
    GlProgram& Sprite();
};

void DrawMeshes(Renderer::Gl& gl, const FrameScene& frame, const CameraView& view, const QualityLevel& q, RenderStats& stats);
void DrawSprites(Renderer::Gl& gl, const FrameScene& frame, const CameraView& view, RenderStats& stats);

}  // namespace lt

// Particles and lines of one camera's view: bands and quads built on the CPU facing the
// camera, streamed through one vertex buffer, drawn after the meshes without depth writes.
#include <algorithm>

#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_gl.h"
#include "platform/scene/object.h"

namespace lt {

namespace {

// Appends one vertex as nine floats: position, uv, colour. The order follows locations 0, 1 and 2
// in kSpriteVertex, and Upload's division by 9 relies on the count.
void Put(std::vector<float>& v, Vec3 p, float u, float t, const Color& c) {
    v.insert(v.end(), {p.x, p.y, p.z, u, t, c.r, c.g, c.b, c.a});
}

// right and up are half extents, so the quad spans twice each. Its two triangles share the
// diagonal from a to d, giving six vertices, 54 floats.
void PutQuad(std::vector<float>& v, Vec3 centre, Vec3 right, Vec3 up, const Color& c) {
    Vec3 a = centre - right - up, b = centre - right + up, d = centre + right + up, e = centre + right - up;
    Put(v, a, 0, 0, c); Put(v, b, 0, 1, c); Put(v, d, 1, 1, c);
    Put(v, a, 0, 0, c); Put(v, d, 1, 1, c); Put(v, e, 1, 0, c);
}

// Replaces the whole buffer store for each draw, so GL can keep the old contents for draws still
// under way instead of waiting on them.
void Upload(Renderer::Gl& gl, RenderStats& stats) {
    glBindBuffer(GL_ARRAY_BUFFER, gl.spriteVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gl.spriteVertices.size() * sizeof(float)), gl.spriteVertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(gl.spriteVertices.size() / 9));
    ++stats.drawCalls;
    CountDraw();
}

// Local-space particles are carried to the world by the system's matrix, which moves their centres
// only: size stays in world units and the quad takes the camera's axes.
void ParticleQuads(std::vector<float>& v, const ParticleSystem& ps, const CameraView& view) {
    bool local = ps.simulationSpace == ParticleSystem::Local;
    Mat4 m = ps.Trans().LocalToWorld();
    for (const Particle& p : ps.Particles()) {
        Vec3 at = local ? m.TransformPoint(p.position) : p.position;
        float half = p.size * 0.5f;
        PutQuad(v, at, view.right * half, view.up * half, ps.ColorOf(p));
    }
}

// Neighbouring segments use the same side vector at the point they share, so the band has no gaps
// at bends. Fewer than two points add no vertices.
void LineBand(std::vector<float>& v, const LineRenderer& line, const CameraView& view) {
    std::vector<Vec3> pts = line.WorldPositions();
    std::size_t n = pts.size();
    std::vector<Vec3> side(n);
    float half = line.width * 0.5f;
    for (std::size_t i = 0; i < n; ++i) {
        // The band lies across the line and faces the camera at each point.
        Vec3 along = (pts[std::min(i + 1, n - 1)] - pts[i > 0 ? i - 1 : 0]).Normalized();
        Vec3 s = Cross(along, view.position - pts[i]).Normalized();
        // Where the line points straight at the camera the cross product vanishes; the camera's
        // right then keeps the band's width from collapsing.
        if (s.LengthSquared() < 1e-8f) s = view.right;
        side[i] = s * half;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        Vec3 a = pts[i] - side[i], b = pts[i] + side[i], c = pts[i + 1] + side[i + 1], d = pts[i + 1] - side[i + 1];
        Put(v, a, 0, 0, line.color); Put(v, b, 0, 1, line.color); Put(v, c, 1, 1, line.color);
        Put(v, a, 0, 0, line.color); Put(v, c, 1, 1, line.color); Put(v, d, 1, 0, line.color);
    }
}

}  // namespace

void DrawSprites(Renderer::Gl& gl, const FrameScene& frame, const CameraView& view, RenderStats& stats) {
    if (frame.particles.empty() && frame.lines.empty()) return;
    try {
        // On failure this view goes without particles and lines, before any depth or blend state
        // has been set here.
        gl.Sprite().Use();
    } catch (const RenderError& e) {
        gl.Report(e.what());
        return;
    }
    const SpriteUniforms& u = gl.spriteU;
    glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, view.viewProj.m);
    glUniform3f(u.cameraPos, view.position.x, view.position.y, view.position.z);
    glUniform3fv(u.fog, 1, view.fog);
    glUniform3f(u.fogColor, view.fogColor.r, view.fogColor.g, view.fogColor.b);
    glUniform1i(u.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(gl.spriteVao);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Depth is still tested, so meshes hide the sprites behind them, but not written, so
    // translucent quads do not cut holes in one another.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);

    // The & 31 keeps the shift within the mask: layer 33 tests bit 1.
    auto inView = [&](const Component& c) { return (view.mask & (1 << (c.Object().layer & 31))) != 0; };
    glUniform1i(u.shape, 0);
    glUniform1i(u.additive, 0);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const LineRenderer* line : frame.lines) {
        if (!inView(*line)) continue;
        gl.spriteVertices.clear();
        LineBand(gl.spriteVertices, *line, view);
        Upload(gl, stats);
    }

    // Farthest systems first, so blended ones overlap properly.
    std::vector<std::pair<float, const ParticleSystem*>> systems;
    for (const ParticleSystem* ps : frame.particles)
        if (inView(*ps)) systems.push_back({(ps->Trans().Position() - view.position).LengthSquared(), ps});
    // Squared distance gives the same order as distance and spares the root.
    std::sort(systems.begin(), systems.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    auto report = [&gl](const std::string& problem) { gl.Report(problem); };
    for (auto& [distance, ps] : systems) {
        gl.spriteVertices.clear();
        ParticleQuads(gl.spriteVertices, *ps, view);
        const std::string& texture = ps->DrawnTexture();
        glUniform1i(u.shape, texture.empty() ? 1 : 2);
        glUniform1i(u.additive, ps->additive ? 1 : 0);
        glBindTexture(GL_TEXTURE_2D, gl.cache.Texture(texture, report));
        if (ps->additive) glBlendFunc(GL_ONE, GL_ONE);
        else glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        Upload(gl, stats);
        stats.particlesDrawn += static_cast<int>(ps->AliveCount());
    }
    // A depth clear obeys the depth mask, so leaving writes off would make the next one do
    // nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace lt

// The meshes of one camera's view: opaque ones front to back, then see-through ones back
// to front, each with the brightest lights that reach it.
#include <algorithm>
#include <cmath>

#include "platform/math/numbers.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_gl.h"
#include "platform/scene/object.h"

namespace lt {

namespace {

struct SubDraw {
    const DrawItem* item;
    std::uint32_t subMesh;
    const Material* material;
    float distance;
};

struct LightBlock {
    int count = 0;
    float position[kMaxLightsPerObject * 4];
    float direction[kMaxLightsPerObject * 4];
    float colour[kMaxLightsPerObject * 3];
    float cone[kMaxLightsPerObject * 2];
};

void PickLights(const std::vector<Light*>& lights, const DrawItem& item, int limit, LightBlock& out) {
    thread_local std::vector<std::pair<float, const Light*>> scored;
    scored.clear();
    for (const Light* l : lights)
        if (float reach = l->Reach(item.centre, item.radius); reach > 0) scored.push_back({reach, l});
    std::size_t n = std::min<std::size_t>(scored.size(), static_cast<std::size_t>(limit));
    std::partial_sort(scored.begin(), scored.begin() + static_cast<std::ptrdiff_t>(n), scored.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    out.count = static_cast<int>(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Light& l = *scored[i].second;
        Vec3 p = l.Trans().Position(), f = l.Trans().Forward();
        float* pos = &out.position[i * 4];
        pos[0] = p.x; pos[1] = p.y; pos[2] = p.z; pos[3] = static_cast<float>(l.type);
        float* dir = &out.direction[i * 4];
        dir[0] = f.x; dir[1] = f.y; dir[2] = f.z; dir[3] = std::max(l.range, 1e-3f);
        float* c = &out.colour[i * 3];
        c[0] = l.color.r * l.intensity; c[1] = l.color.g * l.intensity; c[2] = l.color.b * l.intensity;
        float half = Clamp(l.spotAngle * 0.5f, 0.5f, 89.5f) * kDegToRad;
        float cosOuter = std::cos(half), cosInner = std::cos(half * 0.8f);  // soft outer fifth of the cone
        out.cone[i * 2] = cosOuter;
        out.cone[i * 2 + 1] = 1.0f / std::max(cosInner - cosOuter, 1e-4f);
    }
}

}  // namespace

void DrawMeshes(Renderer::Gl& gl, const FrameScene& frame, const CameraView& view, const QualityLevel& q, RenderStats& stats) {
    std::vector<SubDraw> opaque, clear;
    for (const DrawItem& item : frame.items) {
        bool inMask = (view.mask & (1 << (item.layer & 31))) != 0;
        if (!inMask) continue;
        float d = (item.centre - view.position).Length();
        if (d - item.radius > view.drawDistance || !view.frustum.SphereVisible(item.centre, item.radius)) {
            ++stats.meshesCulled;
            continue;
        }
        std::size_t slots = item.renderer->MaterialCount();
        for (std::uint32_t s = 0; s < item.mesh->subMeshes.size(); ++s) {
            const Material& m = item.renderer->DrawnMaterial(std::min<std::size_t>(s, slots - 1));
            (m.Transparent() ? clear : opaque).push_back({&item, s, &m, d});
        }
    }
    std::sort(opaque.begin(), opaque.end(), [](const SubDraw& a, const SubDraw& b) { return a.distance < b.distance; });
    std::sort(clear.begin(), clear.end(), [](const SubDraw& a, const SubDraw& b) { return a.distance > b.distance; });

    const LitUniforms& u = gl.litU;
    gl.lit.Use();
    glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, view.viewProj.m);
    glUniform3f(u.cameraPos, view.position.x, view.position.y, view.position.z);
    glUniform3fv(u.fog, 1, view.fog);
    glUniform3f(u.fogColor, view.fogColor.r, view.fogColor.g, view.fogColor.b);
    glUniform3f(u.ambient, view.ambient.r, view.ambient.g, view.ambient.b);
    glUniform1i(u.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    auto report = [&gl](const std::string& problem) { gl.Report(problem); };
    const DrawItem* lastItem = nullptr;
    LightBlock lights;
    auto drawAll = [&](const std::vector<SubDraw>& list) {
        for (const SubDraw& d : list) {
            const DrawItem& item = *d.item;
            const Material& m = *d.material;
            if (&item != lastItem) {
                lastItem = &item;
                float normal[9];
                NormalMatrix(item.model, normal);
                glUniformMatrix4fv(u.model, 1, GL_FALSE, item.model.m);
                glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, normal);
                glFrontFace(item.mirrored ? GL_CCW : GL_CW);
                PickLights(frame.lights, item, q.lightsPerObject, lights);
                glUniform1i(u.lightCount, lights.count);
                if (lights.count > 0) {
                    glUniform4fv(u.lightPosition, lights.count, lights.position);
                    glUniform4fv(u.lightDirection, lights.count, lights.direction);
                    glUniform3fv(u.lightColor, lights.count, lights.colour);
                    glUniform2fv(u.lightCone, lights.count, lights.cone);
                }
                glBindVertexArray(gl.cache.Mesh(*item.mesh).vao);
            }
            glBindTexture(GL_TEXTURE_2D, gl.cache.Texture(m.texture, report));
            glUniform4f(u.color, m.color.r, m.color.g, m.color.b, m.color.a);
            glUniform3f(u.emission, m.emission.r, m.emission.g, m.emission.b);
            glUniform1i(u.lit, m.lit ? 1 : 0);
            glUniform4f(u.texTransform, m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y);
            const MeshData::SubMesh& sm = item.mesh->subMeshes[d.subMesh];
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sm.count), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<std::uintptr_t>(sm.first) * sizeof(std::uint32_t)));
            ++stats.drawCalls;
            ++stats.meshesDrawn;
        }
    };
    glDisable(GL_BLEND);
    drawAll(opaque);
    if (!clear.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        drawAll(clear);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glBindVertexArray(0);
    glFrontFace(GL_CW);
}

}  // namespace lt

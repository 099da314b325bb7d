// The meshes of one camera's view: opaque ones in runs that share their lights and
// material, the runs and the meshes in each run front to back; then see-through ones back
// to front. Each mesh gets the brightest lights that reach it.
//
// Why runs: a software rasteriser copies a program's constants into the frame for every
// draw whose constants changed, tens of kilobytes each, which for a room full of crates
// lit by different lamps came to tens of megabytes and a good part of the frame. Draws
// in one run change nothing but the mesh's own pose.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "platform/math/numbers.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_gl.h"
#include "platform/scene/object.h"

namespace lt {

namespace {

// The share of a spot's half-angle lit at full strength; outside it the light fades out.
constexpr float kSpotCore = 0.4f;

struct SubDraw {
    const DrawItem* item;
    std::uint32_t subMesh;
    const Material* material;
    float distance;
    std::size_t lights;     // index into the frame's light blocks
    std::uint64_t state;    // the same lights and material: the same fragment constants
    float runDistance = 0;  // the nearest draw of the same state
};

struct LightBlock {
    int directional = 0, point = 0, spot = 0;  // in this order in the arrays
    float position[kMaxLightsPerObject * 4];
    float direction[kMaxLightsPerObject * 4];
    float colour[kMaxLightsPerObject * 3];
    float cone[kMaxLightsPerObject * 2];
    int Count() const { return directional + point + spot; }
    std::uint64_t signature = 0;  // which lights, in order
};

// The brightest lights that reach the item, grouped by kind for the item's program.
void PickLights(const std::vector<Light*>& lights, const DrawItem& item, int limit, LightBlock& out) {
    thread_local std::vector<std::pair<float, const Light*>> scored;
    scored.clear();
    // Each light is judged by how near it comes to the mesh's own box, not its bounding
    // sphere: along a corridor's wall the lamp beside the player outranks one at the far end.
    const Mat4 toMesh = item.model.Inverse();
    for (const Light* l : lights) {
        const Vec3 at = l->Trans().Position();
        const Vec3 local = toMesh.TransformPoint(at);
        const Vec3 nearest{Clamp(local.x, item.mesh->boundsMin.x, item.mesh->boundsMax.x),
                           Clamp(local.y, item.mesh->boundsMin.y, item.mesh->boundsMax.y),
                           Clamp(local.z, item.mesh->boundsMin.z, item.mesh->boundsMax.z)};
        const float gap = (item.model.TransformPoint(nearest) - at).Length();
        if (float reach = l->Reach(item.centre, item.radius, gap); reach > 0) scored.push_back({reach, l});
    }
    std::size_t n = std::min<std::size_t>(scored.size(), static_cast<std::size_t>(limit));
    std::partial_sort(scored.begin(), scored.begin() + static_cast<std::ptrdiff_t>(n), scored.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    std::stable_sort(scored.begin(), scored.begin() + static_cast<std::ptrdiff_t>(n),
                     [](const auto& a, const auto& b) { return a.second->type < b.second->type; });
    out.directional = out.point = out.spot = 0;
    std::uint64_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < n; ++i) {
        const Light& l = *scored[i].second;
        h = (h ^ static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&l))) * 1099511628211ull;
        if (l.type == Light::Directional) ++out.directional;
        else if (l.type == Light::Spot) ++out.spot;
        else ++out.point;
        Vec3 p = l.Trans().Position(), f = l.Trans().Forward();
        float range = std::max(l.range, 1e-3f);
        float* pos = &out.position[i * 4];
        pos[0] = p.x; pos[1] = p.y; pos[2] = p.z; pos[3] = 1.0f / (range * range);
        float* dir = &out.direction[i * 4];
        dir[0] = f.x; dir[1] = f.y; dir[2] = f.z; dir[3] = range;
        float* c = &out.colour[i * 3];
        c[0] = l.color.r * l.intensity; c[1] = l.color.g * l.intensity; c[2] = l.color.b * l.intensity;
        if (l.type == Light::Spot) {
            float half = Clamp(l.spotAngle * 0.5f, 0.5f, 89.5f) * kDegToRad;
            // The full brightness only in the inner 40% of the cone; the rest is the soft edge.
            float cosOuter = std::cos(half), cosInner = std::cos(half * kSpotCore);
            out.cone[i * 2] = cosOuter;
            out.cone[i * 2 + 1] = 1.0f / std::max(cosInner - cosOuter, 1e-4f);
        } else {
            // A cone wider than every direction: the spot's edge term is exactly 1, so a
            // point light is drawn by the spot's program code unchanged.
            out.cone[i * 2] = -2;
            out.cone[i * 2 + 1] = 2;
        }
    }
    out.signature = h;
}

}  // namespace

void DrawMeshes(Renderer::Gl& gl, const FrameScene& frame, const CameraView& view, const QualityLevel& q, RenderStats& stats) {
    std::vector<SubDraw> opaque, clear;
    thread_local std::vector<LightBlock> blocks;
    blocks.clear();
    for (const DrawItem& item : frame.items) {
        bool inMask = (view.mask & (1 << (item.layer & 31))) != 0;
        if (!inMask) continue;
        float d = (item.centre - view.position).Length();
        if (d - item.radius > view.drawDistance || !view.frustum.SphereVisible(item.centre, item.radius)) {
            ++stats.meshesCulled;
            continue;
        }
        blocks.emplace_back();
        PickLights(frame.lights, item, q.lightsPerObject, blocks.back());
        std::size_t slots = item.renderer->MaterialCount();
        for (std::uint32_t s = 0; s < item.mesh->subMeshes.size(); ++s) {
            const Material& m = item.renderer->DrawnMaterial(std::min<std::size_t>(s, slots - 1));
            std::uint64_t state = (blocks.back().signature ^ static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&m))) *
                                  1099511628211ull;
            (m.Transparent() ? clear : opaque).push_back({&item, s, &m, d, blocks.size() - 1, state});
        }
    }
    {
        std::unordered_map<std::uint64_t, float> nearest;
        for (const SubDraw& d : opaque) {
            auto [it, added] = nearest.try_emplace(d.state, d.distance);
            if (!added) it->second = std::min(it->second, d.distance);
        }
        for (SubDraw& d : opaque) d.runDistance = nearest[d.state];
    }
    std::sort(opaque.begin(), opaque.end(), [](const SubDraw& a, const SubDraw& b) {
        if (a.runDistance != b.runDistance) return a.runDistance < b.runDistance;
        if (a.state != b.state) return a.state < b.state;
        return a.distance < b.distance;
    });
    std::sort(clear.begin(), clear.end(), [](const SubDraw& a, const SubDraw& b) { return a.distance > b.distance; });

    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    // Each program takes this view's uniforms once, the first time it is used in it.
    const unsigned viewStamp = ++gl.viewStamp;
    const bool fog = view.fog[2] > 0;
    const float fogEnd = view.fog[1], fogScale = 1.0f / std::max(view.fog[1] - view.fog[0], 1e-4f);
    auto report = [&gl](const std::string& problem) { gl.Report(problem); };
    const DrawItem* lastItem = nullptr;  // whose pose the constant attributes hold
    bool instancedBound = false;         // an instanced vertex array is bound
    LitPrograms::Entry* current = nullptr;
    // Consecutive draws of one mesh part, material and set of lights, wound alike, can go
    // in one instanced draw: instances are drawn in order, so the picture is the same.
    auto sameBatch = [&](const SubDraw& a, const SubDraw& b) {
        return a.material == b.material && a.item->mesh == b.item->mesh && a.subMesh == b.subMesh &&
               a.item->mirrored == b.item->mirrored && blocks[a.lights].signature == blocks[b.lights].signature;
    };
    auto drawAll = [&](const std::vector<SubDraw>& list) {
        // The poses of every batch of this list, in order. A lone copy is a batch of one:
        // llvmpipe builds a program's vertex fetch for its input layout, so poses as
        // constants beside poses per instance would compile its vertex code twice.
        std::vector<std::pair<std::size_t, std::size_t>> batches;  // first draw, count
        std::vector<float>& poses = gl.instanceData;
        poses.clear();
        for (std::size_t i = 0; i < list.size();) {
            std::size_t n = 1;
            while (gl.instancing && i + n < list.size() && sameBatch(list[i], list[i + n])) ++n;
            batches.push_back({i, n});
            if (gl.instancing)
                for (std::size_t k = i; k < i + n; ++k) {
                    const Mat4& model = list[k].item->model;
                    poses.insert(poses.end(), model.m, model.m + 16);
                    poses.resize(poses.size() + 9);
                    NormalMatrix(model, &poses[poses.size() - 9]);
                }
            i += n;
        }
        std::size_t poseOffset = 0;  // floats into `poses`
        for (auto [first, count] : batches) {
            const SubDraw& d = list[first];
            const DrawItem& item = *d.item;
            const Material& m = *d.material;
            const LightBlock& lights = blocks[d.lights];
            const bool instanced = gl.instancing;
            const std::size_t posesAt = poseOffset;
            if (instanced) poseOffset += count * kInstanceFloats;
            GLuint texture = gl.cache.Texture(m.texture, report);
            LitVariant variant;
            if (m.lit) {
                // Beside spots, point lights go through the spot code with an open cone:
                // one program for each count of the two together rather than one per mix
                // (a software GL compiles every program again at its first draw, most of a
                // start), while lamps alone keep the cheaper point code.
                variant.directional = lights.directional;
                variant.point = lights.spot > 0 ? 0 : lights.point;
                variant.spot = lights.spot > 0 ? lights.point + lights.spot : 0;
            }
            variant.textured = texture != gl.cache.White();
            variant.lit = m.lit;
            variant.fog = fog;
            LitPrograms::Entry* entry = nullptr;
            try {
                entry = &gl.lit.Get(variant);
            } catch (const RenderError& e) {
                gl.Report(e.what());
                continue;
            }
            const LitUniforms& u = entry->u;
            if (entry != current) {
                current = entry;
                entry->program.Use();
                if (entry->viewStamp != viewStamp) {
                    entry->viewStamp = viewStamp;
                    glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, view.viewProj.m);
                    glUniform3f(u.cameraPos, view.position.x, view.position.y, view.position.z);
                    glUniform3f(u.fog, fogEnd, fogScale, 0);
                    glUniform3f(u.fogColor, view.fogColor.r, view.fogColor.g, view.fogColor.b);
                    glUniform3f(u.ambient, view.ambient.r, view.ambient.g, view.ambient.b);
                    glUniform1i(u.texture, 0);
                }
            }
            // A program keeps its uniforms: set only what differs from what it holds.
            int lightCount = variant.Lights();
            if (lightCount > 0 && (entry->lights != lights.signature || entry->lightStamp != viewStamp)) {
                entry->lights = lights.signature;
                entry->lightStamp = viewStamp;
                glUniform4fv(u.lightPosition, lightCount, lights.position);
                glUniform4fv(u.lightDirection, lightCount, lights.direction);
                glUniform3fv(u.lightColor, lightCount, lights.colour);
                glUniform2fv(u.lightCone, lightCount, lights.cone);
            }
            if (entry->material != &m || entry->materialStamp != viewStamp) {
                entry->material = &m;
                entry->materialStamp = viewStamp;
                glUniform4f(u.color, m.color.r, m.color.g, m.color.b, m.color.a);
                glUniform3f(u.emission, m.emission.r, m.emission.g, m.emission.b);
                if (variant.textured)
                    glUniform4f(u.texTransform, m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y);
            }
            glFrontFace(item.mirrored ? GL_CCW : GL_CW);
            if (variant.textured) glBindTexture(GL_TEXTURE_2D, texture);
            const MeshData::SubMesh& sm = item.mesh->subMeshes[d.subMesh];
            const void* indices = reinterpret_cast<void*>(static_cast<std::uintptr_t>(sm.first) * sizeof(std::uint32_t));
            if (instanced) {
                // Each batch's poses start the buffer: the vertex fetch is built for the
                // attributes' offsets too, so reading them from elsewhere in one buffer
                // would compile the program's vertex code once more.
                glBindBuffer(GL_ARRAY_BUFFER, gl.instanceVbo);
                glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * kInstanceFloats * sizeof(float)),
                             poses.data() + posesAt, GL_STREAM_DRAW);
                gl.cache.BindInstanced(*item.mesh, gl.instanceVbo);
                instancedBound = true;
                lastItem = nullptr;  // the constant attributes are to be set again
                glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sm.count), GL_UNSIGNED_INT, indices,
                                        static_cast<GLsizei>(count));
                if (count > 1) ++stats.instancedDraws;
            } else {
                if (&item != lastItem || instancedBound) {
                    glBindVertexArray(gl.cache.Mesh(*item.mesh).vao);
                    instancedBound = false;
                }
                if (&item != lastItem) {
                    lastItem = &item;
                    float normal[9];
                    NormalMatrix(item.model, normal);
                    for (GLuint c = 0; c < 4; ++c) glVertexAttrib4fv(kInstanceAttrib + c, &item.model.m[c * 4]);
                    for (GLuint c = 0; c < 3; ++c) glVertexAttrib3fv(kInstanceAttrib + 4 + c, &normal[c * 3]);
                }
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sm.count), GL_UNSIGNED_INT, indices);
            }
            ++stats.drawCalls;
            CountDraw();
            stats.meshesDrawn += static_cast<int>(count);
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
    glUseProgram(0);
}

}  // namespace lt

/*
 * Creates the GL copies of meshes and textures on first request and hands out the same ones until
 * the cache is destroyed. Meshes are keyed by the address of their MeshData, textures by their
 * path. An empty or unreadable path leads to one shared white texel. BindInstanced gives a cached
 * mesh a second vertex array over the same buffers. A GL context must be current throughout,
 * destructor included.
 */
#include "platform/render/gpu_cache.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/app/game_files.h"
#include "platform/render/bitmap.h"

namespace lt {

namespace {
// The caller owns the returned texture. The 2D binding of the active unit is left at 0.
GLuint UploadTexture(const Bitmap& bottomRowFirst, bool mipmaps) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bottomRowFirst.width, bottomRowFirst.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bottomRowFirst.rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // A mipmap filter needs the whole chain down to 1x1, which the loop below supplies; with
    // levels missing, GL treats the texture as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (mipmaps) {
        // Made here rather than by glGenerateMipmap, which a software GL carries out by
        // drawing each level with programs it must first compile: most of a cold start.
        Bitmap level = bottomRowFirst;
        // Each level is made from the one before until both sides are 1: 8x2 is followed by 4x1,
        // 2x1 and 1x1.
        for (int i = 1; level.width > 1 || level.height > 1; ++i) {
            level = HalfSize(level);
            glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.rgba.data());
        }
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    return id;
}
}  // namespace

GpuCache::GpuCache() {
    white_ = UploadTexture(Bitmap{1, 1, {255, 255, 255, 255}}, false);
}

GpuCache::~GpuCache() {
    for (auto& [data, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        if (m.instancedVao) glDeleteVertexArrays(1, &m.instancedVao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    // Paths that failed to load share white_, so it is skipped here and deleted once afterwards.
    for (auto& [path, id] : textures_)
        if (id != white_) glDeleteTextures(1, &id);
    glDeleteTextures(1, &white_);
}

// The address is the key and the upload happens once, so `data` must stay in place while the cache
// is used, and later edits to its vertices or indices do not reach GL.
const GpuMesh& GpuCache::Mesh(const MeshData& data) {
    auto it = meshes_.find(&data);
    if (it != meshes_.end()) return it->second;
    GpuMesh m;
    m.data = &data;
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)), data.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &m.ibo);
    // The element buffer binding is stored in the vertex array, so it has to be made while m.vao
    // is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glBindVertexArray(0);
    return meshes_.emplace(&data, m).first->second;
}

// Leaves the instanced vertex array bound for the caller's draw. `instances` is recorded only on a
// mesh's first call, so later calls must pass the same buffer.
void GpuCache::BindInstanced(const MeshData& data, GLuint instances) {
    // Makes sure the mesh is uploaded; the lookup that follows gets a writable entry, as Mesh
    // returns a const one.
    Mesh(data);
    GpuMesh& m = meshes_.at(&data);
    if (m.instancedVao) {
        glBindVertexArray(m.instancedVao);
        return;
    }
    glGenVertexArrays(1, &m.instancedVao);
    glBindVertexArray(m.instancedVao);
    // glVertexAttribPointer records the buffer bound to GL_ARRAY_BUFFER at that moment, so the
    // vertices are bound for attributes 0 to 2 and the instance buffer only after them.
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    // Columns of the pose, then of the normal matrix, from the start of the instance
    // buffer, which keeps its name while each batch fills it anew.
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    const GLsizei stride = kInstanceFloats * sizeof(float);
    for (GLuint c = 0; c < kInstanceAttribs; ++c) {
        // Four columns of 4 floats come first, then columns of 3: c = 5 starts at 16 + 1 * 3 = 19
        // floats, or 76 bytes.
        std::size_t at = (c < 4 ? c * 4 : 16 + (c - 4) * 3) * sizeof(float);
        glEnableVertexAttribArray(kInstanceAttrib + c);
        // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
        glVertexAttribDivisor(kInstanceAttrib + c, 1);
        glVertexAttribPointer(kInstanceAttrib + c, c < 4 ? 4 : 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(at));
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

GLuint GpuCache::Texture(const std::string& path, const std::function<void(const std::string&)>& report) {
    if (path.empty()) return white_;
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    std::string error;
    Bitmap image = ReadImageFile(AssetPath(path), &error);
    GLuint id = white_;
    if (image.Empty()) {
        if (report) report("texture '" + path + "': " + error);
    } else {
        // GL's first row is the bottom one.
        Bitmap flipped{image.width, image.height, std::vector<std::uint8_t>(image.rgba.size())};
        std::size_t row = static_cast<std::size_t>(image.width) * 4;
        // Copies whole rows in reverse order: in a picture of 4 rows, row 0 comes from row 3.
        for (int y = 0; y < image.height; ++y)
            std::copy_n(&image.rgba[(image.height - 1 - y) * row], row, &flipped.rgba[y * row]);
        id = UploadTexture(flipped, true);
    }
    // Failures are stored too, so a bad path is read and reported once, and a file that appears
    // later is not picked up.
    textures_.emplace(path, id);
    return id;
}

}  // namespace lt

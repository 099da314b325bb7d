#pragma once
// GL copies of meshes and textures, made on first use and kept while the renderer lives.
#include <GLES3/gl3.h>

#include <functional>
#include <string>
#include <unordered_map>

#include "platform/math/mesh_data.h"

namespace lt {

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    // The same vertices with the per-copy attributes (pose and normal matrix, locations
    // kInstanceAttrib on) read from an instance buffer; made on the first many-copy draw.
    GLuint instancedVao = 0;
    const MeshData* data = nullptr;
};

// Where a mesh program takes the pose of the copy it draws: a mat4 (four locations) and
// the normal matrix, a mat3 (three), set as constants for one copy or read per instance.
constexpr GLuint kInstanceAttrib = 3;
constexpr GLuint kInstanceAttribs = 7;
constexpr int kInstanceFloats = 16 + 9;

class GpuCache {
public:
    GpuCache();
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    const GpuMesh& Mesh(const MeshData& data);
    // The mesh's vertex array for instanced draws, bound, with the per-copy attributes
    // reading `instances` from its start (one buffer for the renderer's whole life).
    void BindInstanced(const MeshData& data, GLuint instances);
    // A texture under assets/ with mipmaps and repeat wrapping. A file that cannot be
    // read is reported once through `report` and drawn white.
    GLuint Texture(const std::string& path, const std::function<void(const std::string&)>& report);
    GLuint White() const { return white_; }
    std::size_t TextureCount() const { return textures_.size(); }

private:
    std::unordered_map<const MeshData*, GpuMesh> meshes_;
    std::unordered_map<std::string, GLuint> textures_;
    GLuint white_ = 0;
};

}  // namespace lt

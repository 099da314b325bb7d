#pragma once
// Triangle meshes on the CPU: the built-in shapes and Wavefront OBJ files.
// Built-in shapes, all centred on the origin:
//   "box"      1 x 1 x 1
//   "plane"    10 x 10 in x and z, facing up (+y), in a 10 x 10 grid
//   "quad"     1 x 1 in x and y, facing -z (towards a camera that looks along +z)
//   "sphere"   diameter 1
//   "capsule"  diameter 1, height 2 along y
//   "cylinder" diameter 1, height 2 along y, with caps
// Front faces wind clockwise seen from outside (left-handed world).
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/math/vec.h"

namespace lt {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

struct MeshData {
    struct SubMesh {
        std::uint32_t first = 0, count = 0;  // a range of `indices`
    };
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    Vec3 boundsMin, boundsMax;

    Vec3 BoundsCentre() const { return (boundsMin + boundsMax) * 0.5f; }
    float BoundsRadius() const { return (boundsMax - boundsMin).Length() * 0.5f; }
    std::size_t TriangleCount() const { return indices.size() / 3; }
    void ComputeBounds();
    // Turns each triangle to face the way its vertex normals point.
    void OrientToNormals();
};

// Names what could not be read and where.
class MeshError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The built-in shapes by name; MakePrimitiveMesh throws MeshError for any other name.
bool IsPrimitiveMesh(const std::string& name);
MeshData MakePrimitiveMesh(const std::string& name);

// Reads OBJ text: v, vt, vn, f (any polygon, negative indices), and one sub-mesh per
// `usemtl`. OBJ files are right-handed, so x is mirrored into this world. Faces without
// normals get flat ones. `nameForErrors` starts every error message.
MeshData ParseObj(const std::string& text, const std::string& nameForErrors);

// A built-in shape or an OBJ file under assets/, read once and kept for the run.
// Throws MeshError naming the mesh.
const MeshData& GetMesh(const std::string& name);

}  // namespace lt

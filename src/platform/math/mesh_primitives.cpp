/*
 * Generates the built-in shapes around the origin. Each shape function fills a Builder with
 * vertices that carry their outward normals, joins them into triangles without caring about
 * winding, and ends with Done, which turns triangles to agree with those normals and measures the
 * bounds. Grid serves the plane and the cylinder's side, and Round makes both sphere and capsule.
 * Correct normals therefore matter twice: for shading and for which side of a triangle is the
 * front.
 */
#include <cmath>
#include <map>

#include "platform/math/numbers.h"
#include "platform/math/mesh_data.h"

namespace lt {

namespace {

constexpr float kPi = 3.14159265358979f;

struct Builder {
    MeshData mesh;
    std::uint32_t Add(Vec3 p, Vec3 n, Vec2 uv) {
        mesh.vertices.push_back({p, n, uv});
        return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
    }
    void Tri(std::uint32_t a, std::uint32_t b, std::uint32_t c) { mesh.indices.insert(mesh.indices.end(), {a, b, c}); }
    // Corners in order around the face; Finish() sets the winding.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) { Tri(a, b, c); Tri(a, c, d); }
    // Moves the mesh out, so a builder serves one shape. The single sub-mesh spans the whole index
    // list; orienting only swaps indices within it.
    MeshData Done(const std::string& name) {
        mesh.name = name;
        mesh.subMeshes = {{0, static_cast<std::uint32_t>(mesh.indices.size())}};
        mesh.OrientToNormals();
        mesh.ComputeBounds();
        return std::move(mesh);
    }
};

// A grid of rows x cols quads over a surface given as a function of (u, v) in 0..1.
template <class F>
void Grid(Builder& b, int cols, int rows, F surface) {
    // Offsets the indices, so a grid can be appended to a builder that already holds vertices.
    std::uint32_t base = static_cast<std::uint32_t>(b.mesh.vertices.size());
    // One more vertex than quads each way: a 10 x 10 grid has 121 vertices and 200 triangles.
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= cols; ++c) {
            float u = static_cast<float>(c) / cols, v = static_cast<float>(r) / rows;
            Vec3 p, n;
            surface(u, v, p, n);
            b.Add(p, n, {u, v});
        }
    auto at = [&](int c, int r) { return base + static_cast<std::uint32_t>(r * (cols + 1) + c); };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) b.Quad(at(c, r), at(c, r + 1), at(c + 1, r + 1), at(c + 1, r));
}

MeshData Box() {
    Builder b;
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // Each side gets its own four vertices, 24 in all, because normals and uvs differ between
    // sides that meet at an edge.
    for (Vec3 n : normals) {
        // The top and bottom normals are parallel to Up(), which would make the cross product
        // zero, so those sides take a z direction instead.
        Vec3 up = std::fabs(n.y) > 0.5f ? Vec3{0, 0, n.y} : Vec3::Up();
        Vec3 right = Cross(up, -n);  // as seen by someone facing the side
        Vec3 c = n * 0.5f;
        Vec3 r = right * 0.5f, u = up * 0.5f;
        // The Add calls may run in any order, as function arguments do; each hands over its own
        // index, so the corners still go round correctly.
        b.Quad(b.Add(c - r - u, n, {0, 0}), b.Add(c - r + u, n, {0, 1}), b.Add(c + r + u, n, {1, 1}), b.Add(c + r - u, n, {1, 0}));
    }
    return b.Done("box");
}

MeshData Plane() {
    Builder b;
    Grid(b, 10, 10, [](float u, float v, Vec3& p, Vec3& n) {
        p = {(u - 0.5f) * 10, 0, (v - 0.5f) * 10};
        n = Vec3::Up();
    });
    return b.Done("plane");
}

MeshData Quad() {
    Builder b;
    Vec3 n{0, 0, -1};
    b.Quad(b.Add({-0.5f, -0.5f, 0}, n, {0, 0}), b.Add({-0.5f, 0.5f, 0}, n, {0, 1}), b.Add({0.5f, 0.5f, 0}, n, {1, 1}),
           b.Add({0.5f, -0.5f, 0}, n, {1, 0}));
    return b.Done("quad");
}

// A round body: rings from the top pole (v = 0) to the bottom pole (v = 1). The upper half
// is raised and the lower half lowered by `stretch`, which makes a capsule of a sphere.
MeshData Round(const std::string& name, float stretch) {
    Builder b;
    const int slices = 24, halfStacks = 8;
    auto ring = [&](float theta, float offset, float v) {
        std::uint32_t first = static_cast<std::uint32_t>(b.mesh.vertices.size());
        // The last vertex repeats the first position with u = 1, so the texture runs to its end
        // instead of back to 0 across the final slice.
        for (int s = 0; s <= slices; ++s) {
            float phi = 2 * kPi * s / slices;
            Vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            b.Add(n * 0.5f + Vec3{0, offset, 0}, n, {static_cast<float>(s) / slices, 1 - v});
        }
        return first;
    };
    std::vector<std::uint32_t> rings;
    // The equator ring is made twice, raised here and lowered in the next loop. The band between
    // them is the capsule's straight side, 1 high at stretch 0.5, and has no area for the sphere.
    for (int i = 0; i <= halfStacks; ++i) rings.push_back(ring(kPi * 0.5f * i / halfStacks, stretch, 0.5f * i / halfStacks));
    for (int i = 0; i <= halfStacks; ++i)
        rings.push_back(ring(kPi * 0.5f * (1 + static_cast<float>(i) / halfStacks), -stretch, 0.5f + 0.5f * i / halfStacks));
    for (std::size_t r = 0; r + 1 < rings.size(); ++r)
        for (int s = 0; s < slices; ++s) {
            std::uint32_t a = rings[r] + s, c = rings[r + 1] + s;
            // At the poles a ring shrinks to a point, so one triangle of each quad there is
            // degenerate.
            b.Quad(a, a + 1, c + 1, c);
        }
    return b.Done(name);
}

MeshData Cylinder() {
    Builder b;
    const int slices = 24;
    // The side is a single row of quads. The caps below add their own rims, since their normals
    // point along y rather than outward.
    Grid(b, slices, 1, [](float u, float v, Vec3& p, Vec3& n) {
        float phi = 2 * kPi * u;
        n = {std::cos(phi), 0, std::sin(phi)};
        p = n * 0.5f + Vec3{0, v * 2 - 1, 0};
    });
    for (float y : {1.0f, -1.0f}) {
        Vec3 n{0, y, 0};
        std::uint32_t centre = b.Add({0, y, 0}, n, {0.5f, 0.5f});
        std::uint32_t first = static_cast<std::uint32_t>(b.mesh.vertices.size());
        for (int s = 0; s <= slices; ++s) {
            float phi = 2 * kPi * s / slices;
            b.Add({std::cos(phi) * 0.5f, y, std::sin(phi) * 0.5f}, n, {0.5f + std::cos(phi) * 0.5f, 0.5f + std::sin(phi) * 0.5f});
        }
        // Both caps use the same order, which faces inward on one of them; OrientToNormals turns
        // that one.
        for (int s = 0; s < slices; ++s) b.Tri(centre, first + s, first + s + 1);
    }
    return b.Done("cylinder");
}

}  // namespace

void MeshData::OrientToNormals() {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // Front faces have Cross(b - a, c - a) along the outward normal.
        Vec3 face = Cross(b.position - a.position, c.position - a.position);
        // A negative dot product means the triangle faces against its summed normals, and swapping
        // two corners reverses it. Triangles without area give 0 and stay as they are.
        if (Dot(face, a.normal + b.normal + c.normal) < 0) std::swap(indices[i + 1], indices[i + 2]);
    }
}

void MeshData::ComputeBounds() {
    // A mesh without vertices gets a zero box at the origin, as there is no first vertex to start
    // from.
    if (vertices.empty()) {
        boundsMin = boundsMax = Vec3{};
        return;
    }
    boundsMin = boundsMax = vertices[0].position;
    for (const Vertex& v : vertices) {
        boundsMin = {std::fmin(boundsMin.x, v.position.x), std::fmin(boundsMin.y, v.position.y), std::fmin(boundsMin.z, v.position.z)};
        boundsMax = {std::fmax(boundsMax.x, v.position.x), std::fmax(boundsMax.y, v.position.y), std::fmax(boundsMax.z, v.position.z)};
    }
}

// Must list the same names as MakePrimitiveMesh: GetMesh asks here first, and a shape left out
// would be looked for as an asset file.
bool IsPrimitiveMesh(const std::string& name) {
    return name == "box" || name == "plane" || name == "quad" || name == "sphere" || name == "capsule" || name == "cylinder";
}

MeshData MakePrimitiveMesh(const std::string& name) {
    if (name == "box") return Box();
    if (name == "plane") return Plane();
    if (name == "quad") return Quad();
    if (name == "sphere") return Round("sphere", 0);
    // Moving the halves 0.5 up and down adds 1 to the sphere's diameter of 1, giving the height of
    // 2.
    if (name == "capsule") return Round("capsule", 0.5f);
    if (name == "cylinder") return Cylinder();
    throw MeshError("mesh '" + name + "': not a built-in shape");
}

}  // namespace lt

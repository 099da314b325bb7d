// Bullet shapes for the collider descriptions. Meshes come from the renderer's mesh
// store, so what collides is what is drawn; each mesh is turned into Bullet data once.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/physics/physics_proxies.h"
#include "platform/math/mesh_data.h"

namespace lt::physics {

namespace {

// The floor for half extents, radii and mesh scales, so a size or scale of zero gives a very thin
// shape instead of a degenerate one.
constexpr float kMinExtent = 1e-4f;
constexpr float kHullMargin = 0.01f;  // Bullet pads hulls outwards; keep the padding thin

// The array points into vertices and indices, and the tree into the array, so neither vector may
// change once the tree is made. Members are destroyed in reverse order, which takes the tree down
// before its data.
struct PhysicsMesh {
    std::vector<float> vertices;  // x, y, z
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> bvh;  // made on first use by a static collider
    std::vector<btVector3> hull;                 // made on first use by a moving collider
};

// Entries are unscaled, so one serves colliders of every size, and the cache holds them until the
// program ends. A mesh is stored only once complete: after a throw, the next call tries again.
std::shared_ptr<PhysicsMesh> LoadMesh(const std::string& name) {
    static std::map<std::string, std::shared_ptr<PhysicsMesh>, std::less<>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const MeshData& data = GetMesh(name);  // throws MeshError naming the mesh
    if (data.TriangleCount() == 0) throw MeshError("mesh '" + name + "' has no triangles");
    auto mesh = std::make_shared<PhysicsMesh>();
    for (const Vertex& v : data.vertices) {
        mesh->vertices.push_back(v.position.x);
        mesh->vertices.push_back(v.position.y);
        mesh->vertices.push_back(v.position.z);
    }
    for (std::uint32_t i : data.indices) mesh->indices.push_back(static_cast<int>(i));
    cache[name] = mesh;
    return mesh;
}

// Strides are in bytes and counts in whole elements: 36 indices make 12 triangles, 12 bytes apart.
btBvhTriangleMeshShape& Triangles(PhysicsMesh& mesh) {
    if (!mesh.bvh) {
        mesh.array = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(mesh.indices.size() / 3), mesh.indices.data(), 3 * static_cast<int>(sizeof(int)),
            static_cast<int>(mesh.vertices.size() / 3), mesh.vertices.data(), 3 * static_cast<int>(sizeof(float)));
        mesh.bvh = std::make_unique<btBvhTriangleMeshShape>(mesh.array.get(), true);
    }
    return *mesh.bvh;
}

const std::vector<btVector3>& Hull(PhysicsMesh& mesh) {
    if (mesh.hull.empty()) {
        int count = static_cast<int>(mesh.vertices.size() / 3);
        btConvexHullShape all(mesh.vertices.data(), count, 3 * sizeof(float));
        // Up to 64 points are kept as they are, repeats included: a cube drawn with 24 vertices
        // keeps 24 points, not 8.
        mesh.hull.assign(all.getPoints(), all.getPoints() + all.getNumPoints());
        // Big meshes are cut down to their hull's corners, as GJK walks every point; a flat
        // mesh may not survive that, and keeps its points.
        if (count > 64) {
            all.optimizeConvexHull();
            // Fewer than four points enclose no volume, so the full set assigned above stays.
            if (all.getNumPoints() >= 4) mesh.hull.assign(all.getPoints(), all.getPoints() + all.getNumPoints());
        }
    }
    return mesh.hull;
}

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

}  // namespace

// Signs of the scale are dropped, so a mirrored object collides unmirrored. The description's
// center is not applied here; it goes into the pose in WorldPose and LocalPose.
BuiltShape MakeShape(const ColliderShape& d, Vec3 scale, bool movable) {
    Vec3 s{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    BuiltShape out;
    switch (d.kind) {
        case ColliderShape::Box: {
            btVector3 half(std::max(std::fabs(d.size.x) * s.x * 0.5f, kMinExtent),
                           std::max(std::fabs(d.size.y) * s.y * 0.5f, kMinExtent),
                           std::max(std::fabs(d.size.z) * s.z * 0.5f, kMinExtent));
            out.shape = std::make_unique<btBoxShape>(half);
            break;
        }
        case ColliderShape::Sphere: {
            // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1,
            // 3, 2) gives 1.5.
            float r = std::max(std::fabs(d.radius) * std::max(s.x, std::max(s.y, s.z)), kMinExtent);
            out.shape = std::make_unique<btSphereShape>(r);
            break;
        }
        case ColliderShape::Capsule: {
            int axis = std::clamp(d.axis, 0, 2);
            float along = axis == 0 ? s.x : axis == 1 ? s.y : s.z;
            float across = axis == 0 ? MaxAbs(s.y, s.z) : axis == 1 ? MaxAbs(s.x, s.z) : MaxAbs(s.x, s.y);
            float r = std::max(std::fabs(d.radius) * across, kMinExtent);
            // The height includes both caps, while Bullet wants only the part between them. Height
            // 2 with radius 0.5 leaves 1; height 0.8 leaves 0, which is a sphere.
            float cylinder = std::max(std::fabs(d.height) * along - 2 * r, 0.0f);
            if (axis == 0) out.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (axis == 1) out.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            else out.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            break;
        }
        case ColliderShape::Mesh: {
            std::shared_ptr<PhysicsMesh> mesh = LoadMesh(d.mesh);
            btVector3 scaling(std::max(s.x, kMinExtent), std::max(s.y, kMinExtent), std::max(s.z, kMinExtent));
            // Bullet's triangle trees are for objects that do not move, so a collider on a body,
            // or a trigger, gets the hull even when convex is off.
            if (d.convex || movable) {
                const auto& points = Hull(*mesh);
                // Bullet copies the points, so this shape needs no keep. The stride steps over the
                // unused fourth number of each btVector3.
                auto hull = std::make_unique<btConvexHullShape>(&points[0].x(), static_cast<int>(points.size()), sizeof(btVector3));
                hull->setLocalScaling(scaling);
                hull->setMargin(kHullMargin);
                out.shape = std::move(hull);
            } else {
                out.shape = std::make_unique<btScaledBvhTriangleMeshShape>(&Triangles(*mesh), scaling);
                // The scaled shape only refers to the shared tree, so the mesh must live at least
                // as long as the shape.
                out.keep = mesh;
            }
            break;
        }
    }
    return out;
}

}  // namespace lt::physics

/*
 * Captures a mesh collider's mesh name and convex flag as a ColliderShape.
 */
#include "platform/physics/mesh_collider.h"

namespace lt {

ColliderShape MeshCollider::Describe() const {
    ColliderShape s;
    s.kind = ColliderShape::Mesh;
    s.mesh = mesh;
    s.convex = convex;
    return s;
}

// The cheap flag comparison runs before the string one.
bool MeshCollider::Matches(const ColliderShape& s) const { return s.convex == convex && s.mesh == mesh; }

}  // namespace lt

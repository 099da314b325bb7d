#pragma once
// A collider in the form of a mesh: a built-in shape ("box", "plane", "quad", "cylinder",
// "sphere", "capsule") or an OBJ file under assets/, the same meshes the renderer draws.
// Static solid geometry collides with the triangles themselves; a convex collider, a
// trigger or one on a rigid body uses the convex hull of the mesh instead.
#include <string>

#include "platform/physics/collider.h"
#include "platform/scene/registry.h"

namespace lt {

class MeshCollider final : public Collider {
public:
    LT_COMPONENT_TYPE(MeshCollider)
    std::string mesh;
    bool convex = false;

    void Fields(FieldVisitor& v) override {
        v("isTrigger", isTrigger);
        v("mesh", mesh, kAssetPath);
        v("convex", convex);
    }
    ColliderShape Describe() const override;
    bool Matches(const ColliderShape& shape) const override;
};

}  // namespace lt

#pragma once
// Draws a mesh with a list of materials, one per sub-mesh (the last one serves any
// sub-meshes beyond the list). Materials are named as the level's MaterialDefs name them;
// with none named the mesh is plain white and lit.
//
// Changing a material while playing: MaterialAt(i) gives this renderer its own copy of
// material i on first use (other renderers with the same material keep theirs), e.g.
//     renderer->MaterialAt(0).color = Color(1, 0, 0);
//     renderer->MaterialAt(0).textureOffset.x += speed * dt;
// SetMaterial(i, name) switches slot i to another named material and drops the copy.
#include <optional>
#include <string>
#include <vector>

#include "platform/render/material.h"
#include "platform/math/mesh_data.h"
#include "platform/scene/link.h"

namespace lt {

class MeshRenderer : public Component {
public:
    LT_COMPONENT_TYPE(MeshRenderer)

    std::string mesh = "box";  // a built-in shape or an OBJ file under assets/
    std::vector<std::string> materials;

    void Fields(FieldVisitor& v) override {
        v("mesh", mesh, kAssetPath);
        v("materials", materials);
    }

    // Slots in use: the named materials, or one default slot.
    std::size_t MaterialCount() const { return materials.empty() ? 1 : materials.size(); }
    // This renderer's own, changeable copy of slot `index`. Throws std::out_of_range
    // naming the object when there is no such slot.
    Material& MaterialAt(std::size_t index);
    // What slot `index` draws with: the own copy when there is one, else the level's.
    const Material& DrawnMaterial(std::size_t index);
    // The level's material of the slot, whatever the own copy holds.
    const Material& SharedMaterialAt(std::size_t index);
    // Points slot `index` at another named material ("" for the default one);
    // index == MaterialCount() adds a slot.
    void SetMaterial(std::size_t index, const std::string& name);

    // The mesh, read on first use; null when it cannot be read (reported once to diag).
    const MeshData* Mesh();

    // Reads the mesh and looks up the materials, so that wrong names in the level are
    // reported when it starts, headless too.
    void OnStart() override;

private:
    struct Slot {
        std::string name;
        Link<MaterialDef> def;
        std::optional<Material> own;
        bool resolved = false;
    };
    Slot& SlotAt(std::size_t index, const char* what);
    void Sync();
    void Report(const std::string& problem);

    std::vector<Slot> slots_;
    std::string loadedMesh_;
    const MeshData* meshData_ = nullptr;
    bool meshFailed_ = false;
};

}  // namespace lt

/*
 * Turns the public mesh and material names into data on demand and remembers the outcome. Material
 * accessors pass through SlotAt, which first lets Sync match slots_ to the current names and then
 * looks a slot's name up once. Mesh() keeps a separate cache tied to the mesh name. A failed
 * lookup is reported once and not tried again until its name changes.
 */
#include "platform/render/mesh_renderer.h"

#include <stdexcept>

#include "platform/loop/log.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace lt {

namespace {
const Material kDefaultMaterial{};
}

void MeshRenderer::Report(const std::string& problem) {
    Svc().diag->Line("MeshRenderer on '" + Object().Path() + "': " + problem);
}

void MeshRenderer::Sync() {
    // The level data (or game code) may have changed the list of names.
    std::size_t n = MaterialCount();
    if (slots_.size() > n) slots_.resize(n);
    while (slots_.size() < n) slots_.emplace_back();
    for (std::size_t i = 0; i < n; ++i) {
        std::string name = materials.empty() ? std::string() : materials[i];
        // A changed name replaces the whole slot, dropping its own copy and its resolved mark.
        // Going from {"a", "b"} to {"a", "c"} resets slot 1 and leaves slot 0 alone.
        if (slots_[i].name != name) slots_[i] = Slot{name, {}, std::nullopt, false};
    }
}

MeshRenderer::Slot& MeshRenderer::SlotAt(std::size_t index, const char* what) {
    Sync();
    if (index >= slots_.size())
        throw std::out_of_range("MeshRenderer on '" + Object().Path() + "': " + what + " " + std::to_string(index) +
                                " of " + std::to_string(slots_.size()) + " material slots");
    Slot& s = slots_[index];
    if (!s.resolved) {
        // Set before the lookup, so a missing name is not reported again on every access.
        s.resolved = true;
        if (!s.name.empty()) {
            MaterialDef* def = MaterialDef::Find(Object().GetScene(), s.name);
            if (def) s.def = def;
            else Report("no material named '" + s.name + "'");
        }
    }
    return s;
}

const Material& MeshRenderer::SharedMaterialAt(std::size_t index) {
    Slot& s = SlotAt(index, "shared material");
    MaterialDef* def = s.def.Get();
    return def ? def->material : kDefaultMaterial;
}

Material& MeshRenderer::MaterialAt(std::size_t index) {
    Slot& s = SlotAt(index, "material");
    // The nested call syncs again, but with unchanged names it neither resizes slots_ nor replaces
    // a slot, so s stays valid.
    if (!s.own) s.own = SharedMaterialAt(index);
    return *s.own;
}

const Material& MeshRenderer::DrawnMaterial(std::size_t index) {
    Slot& s = SlotAt(index, "material");
    return s.own ? *s.own : SharedMaterialAt(index);
}

void MeshRenderer::SetMaterial(std::size_t index, const std::string& name) {
    if (materials.empty()) materials.push_back("");  // the default slot, made explicit
    // On an empty list the default slot now exists, so index 1 appends and index 2 throws.
    if (index > materials.size())
        throw std::out_of_range("MeshRenderer on '" + Object().Path() + "': cannot set material " + std::to_string(index) +
                                " of " + std::to_string(materials.size()) + " slots");
    if (index == materials.size()) materials.push_back(name);
    else materials[index] = name;
    Sync();
}

void MeshRenderer::OnStart() {
    Mesh();
    for (std::size_t i = 0; i < MaterialCount(); ++i) SharedMaterialAt(i);
}

const MeshData* MeshRenderer::Mesh() {
    if (mesh != loadedMesh_) {
        loadedMesh_ = mesh;
        meshData_ = nullptr;
        meshFailed_ = false;
    }
    if (meshData_ || meshFailed_) return meshData_;
    try {
        meshData_ = &GetMesh(mesh);
    } catch (const MeshError& e) {
        meshFailed_ = true;
        Report(e.what());
    }
    return meshData_;
}

}  // namespace lt

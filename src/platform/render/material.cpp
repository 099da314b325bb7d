/*
 * Finds a material definition by name, going through the scene's objects in order; the first match
 * wins and removed objects are skipped.
 */
#include "platform/render/material.h"

#include "platform/scene/scene.h"

namespace lt {

MaterialDef* MaterialDef::Find(const Scene& scene, const std::string& name) {
    for (auto& o : scene.Objects())
        if (!o->Removed())
            for (auto& c : o->Components())
                if (auto* def = dynamic_cast<MaterialDef*>(c.get()); def && def->name == name) return def;
    return nullptr;
}

}  // namespace lt

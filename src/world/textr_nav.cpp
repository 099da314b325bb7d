/*
 * Offsets the mesh's first material by a random entry of kOffsets; without a mesh nothing changes.
 */
#include "world/textr_nav.h"

#include "platform/loop/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/services.h"

namespace lt {

void TextrNav::OnStart() {
    MeshRenderer* mesh = Object().GetComponent<MeshRenderer>();
    if (!mesh) return;
    mt = mesh->materials.empty() ? "" : mesh->materials[0];
    // Must stay within 0 to 7; 2 gives 0.251.
    const int k = Svc().random->Range(0, 8);
    mesh->MaterialAt(0).textureOffset = {kOffsets[k], 0};
}

}  // namespace lt

/*
 * Picks one random hue at start and gives it, at fixed saturation and value, to the mesh's first
 * material; an object without a MeshRenderer is left alone.
 */
#include "world/palat.h"

#include "platform/loop/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/services.h"

namespace lt {

void Palat::OnStart() {
    MeshRenderer* mesh = Object().GetComponent<MeshRenderer>();
    if (!mesh) return;
    const float hue = Svc().random->Range(0.0f, 1.0f);
    mesh->MaterialAt(0).color = Color::FromHSV(hue, kSaturation, kValue);
}

}  // namespace lt

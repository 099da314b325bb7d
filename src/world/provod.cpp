/*
 * Copies each listed object's position to the line point of the same index, so the order of tr is
 * the order along the wire.
 */
#include "world/provod.h"

#include "platform/render/line_renderer.h"

namespace lt {

void Provod::OnUpdate() {
    LineRenderer& line = *lr;
    for (std::size_t i = 0; i < tr.size(); ++i) line.SetPosition(static_cast<int>(i), tr[i]->transform.Position());
}

}  // namespace lt

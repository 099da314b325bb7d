/*
 * Reads and writes a line's points by index and gives them in world space; writing past the end
 * grows the list, while reading past it throws.
 */
#include "platform/render/line_renderer.h"

#include <stdexcept>
#include <string>

#include "platform/scene/object.h"

namespace lt {

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0) throw std::out_of_range("LineRenderer on '" + Object().Path() + "': point " + std::to_string(index));
    // Setting point 4 of a two-point list makes it five long, with points 2 and 3 at the origin.
    if (static_cast<std::size_t>(index) >= positions.size()) positions.resize(static_cast<std::size_t>(index) + 1);
    positions[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount())
        throw std::out_of_range("LineRenderer on '" + Object().Path() + "': point " + std::to_string(index) + " of " +
                                std::to_string(PositionCount()));
    return positions[static_cast<std::size_t>(index)];
}

std::vector<Vec3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions;
    // The stored points stay in the object's space; only the returned copy is transformed.
    Mat4 m = Trans().LocalToWorld();
    std::vector<Vec3> out;
    out.reserve(positions.size());
    for (Vec3 p : positions) out.push_back(m.TransformPoint(p));
    return out;
}

}  // namespace lt

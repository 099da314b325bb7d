#pragma once
// A line through a list of points, drawn as a flat band of `width` that faces the camera
// (a laser sight, a wire, a rope). Unlit, in its colour; see-through when alpha < 1.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace lt {

class LineRenderer : public Component {
public:
    LT_COMPONENT_TYPE(LineRenderer)

    std::vector<Vec3> positions;
    float width = 0.1f;
    Color color{1, 1, 1, 1};
    bool useWorldSpace = true;  // false: the points move with the object

    void Fields(FieldVisitor& v) override {
        v("positions", positions);
        v("width", width);
        v("color", color);
        v("useWorldSpace", useWorldSpace);
    }

    int PositionCount() const { return static_cast<int>(positions.size()); }
    // New points start at the origin; old ones beyond the count go.
    void SetPositionCount(int count) { positions.resize(static_cast<std::size_t>(count < 0 ? 0 : count)); }
    // Sets point i, adding points up to it when the list is shorter.
    void SetPosition(int index, Vec3 position);
    Vec3 GetPosition(int index) const;
    // The points in the world, whichever space they are given in.
    std::vector<Vec3> WorldPositions() const;
};

}  // namespace lt

#pragma once
// A capsule around `center` along `direction`: `height` is the whole length, caps
// included (a height below twice the radius makes a ball). The scale along the axis
// scales the height; the larger of the other two scales the radius. The hero's body is
// one, and crouching changes its height while playing.
#include "platform/physics/collider.h"
#include "platform/scene/registry.h"

namespace lt {

class CapsuleCollider final : public Collider {
public:
    LT_COMPONENT_TYPE(CapsuleCollider)
    enum Direction { X, Y, Z };
    static constexpr const char* kDirectionNames[] = {"X", "Y", "Z", nullptr};

    Vec3 center;
    float radius = 0.5f;
    float height = 2;
    int direction = Y;

    void Fields(FieldVisitor& v) override {
        v("isTrigger", isTrigger);
        v("center", center);
        v("radius", radius);
        v("height", height);
        v("direction", direction, kDirectionNames);
    }
    ColliderShape Describe() const override;
    bool Matches(const ColliderShape& shape) const override;

private:
    int Axis() const { return direction >= X && direction <= Z ? direction : Y; }
};

}  // namespace lt

#pragma once
// A ball of `radius` around `center`; the object's largest scale axis scales the radius.
#include "platform/physics/collider.h"
#include "platform/scene/registry.h"

namespace lt {

class SphereCollider final : public Collider {
public:
    LT_COMPONENT_TYPE(SphereCollider)
    Vec3 center;
    float radius = 0.5f;

    void Fields(FieldVisitor& v) override {
        v("isTrigger", isTrigger);
        v("center", center);
        v("radius", radius);
    }
    ColliderShape Describe() const override;
    bool Matches(const ColliderShape& shape) const override;
};

}  // namespace lt

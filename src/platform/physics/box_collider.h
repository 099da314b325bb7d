#pragma once
// A box: `size` in the object's own space, centred on `center`, scaled with the object.
#include "platform/physics/collider.h"
#include "platform/scene/registry.h"

namespace lt {

class BoxCollider final : public Collider {
public:
    LT_COMPONENT_TYPE(BoxCollider)
    Vec3 center;
    Vec3 size{1, 1, 1};

    void Fields(FieldVisitor& v) override {
        v("isTrigger", isTrigger);
        v("center", center);
        v("size", size);
    }
    ColliderShape Describe() const override;
    bool Matches(const ColliderShape& shape) const override;
};

}  // namespace lt

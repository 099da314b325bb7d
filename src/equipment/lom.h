#pragma once
// The crowbar item: while held (on the held-item layer) it is pinned to one pose in the hand.
#include "equipment/items.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class Lom : public Component {
public:
    LT_COMPONENT_TYPE(Lom)

    void Fields(FieldVisitor& v) override {
        v("vactr", vactr);
        v("povrt", povrt);
    }
    void OnUpdate() override;

    Vec3 vactr;  // local position in the hand
    Vec3 povrt;  // local angles in the hand, degrees
};

}  // namespace lt

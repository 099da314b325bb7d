#pragma once
// The fall-out guard on the hero's body: below the bottom of the world he is put back at
// a fixed point. The movement controller switches it off for good once noclip is used.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class Vozvrat : public Component {
public:
    LT_COMPONENT_TYPE(Vozvrat)

    static constexpr float kBottom = -12.0f;  // world height below which he is returned

    void Fields(FieldVisitor& v) override { v("v3", v3); }
    void OnUpdate() override;

    Vec3 v3{-0.4f, 0.93f, 10.77f};  // the return point
};

}  // namespace lt

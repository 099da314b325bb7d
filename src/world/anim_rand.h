#pragma once
// Starts an animation at a random point ("Defolt" drawn between 0 and 1), so props that
// share one animation do not move in step.
#include "platform/render/animator.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class AnimRand : public Component {
public:
    LT_COMPONENT_TYPE(AnimRand)

    void OnStart() override;

    void Fields(FieldVisitor& v) override { v("an", an); }
    Link<Animator> an;
};

}  // namespace lt

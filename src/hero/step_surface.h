#pragma once
// What a floor sounds like underfoot: on a floor object (or a group of them), the clip the
// hero's footsteps play while he walks on it. Floors without one sound as the level's own.
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace lt {

class StepSurface : public Component {
public:
    LT_COMPONENT_TYPE(StepSurface)

    void Fields(FieldVisitor& v) override { v("clip", clip, kAssetPath); }
    std::string clip;

    // The surface of the floor object `floor`: its own, else the nearest of its parents'.
    static const StepSurface* Of(GameObject& floor);
};

}  // namespace lt

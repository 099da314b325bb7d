/*
 * Climbs the transform chain from the floor upwards; null means no object up to the root has a
 * surface.
 */
#include "hero/step_surface.h"

#include "platform/scene/object.h"

namespace lt {

const StepSurface* StepSurface::Of(GameObject& floor) {
    for (Transform* t = &floor.transform; t; t = t->Parent())
        if (const StepSurface* s = t->Object().GetComponent<StepSurface>()) return s;
    return nullptr;
}

}  // namespace lt

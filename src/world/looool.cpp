/*
 * Fills both links at start, before the per-frame turn uses them.
 */
#include "world/looool.h"

#include "platform/scene/scene.h"

namespace lt {

void Looool::OnStart() {
    th = &Object();
    tr = Object().GetScene().FindWithTag("Player");
}

}  // namespace lt

/*
 * Compares the body's world height with kBottom each frame; exactly -12 does not return him yet.
 */
#include "hero/vozvrat.h"

namespace lt {

void Vozvrat::OnUpdate() {
    if (Trans().Position().y < kBottom) Trans().SetPosition(v3);
}

}  // namespace lt

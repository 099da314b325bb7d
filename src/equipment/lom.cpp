#include "equipment/lom.h"

namespace lt {

void Lom::OnUpdate() {
    // A loose crowbar (layer 10) lies where physics puts it.
    if (Object().layer != kHeldLayer) return;
    Trans().SetLocalPosition(vactr);
    Trans().SetLocalEulerAngles(povrt);
}

}  // namespace lt

#include "world/dor.h"

#include "platform/loop/time.h"
#include "platform/services/services.h"

namespace lt {

void Dor::Operations(OperationList& ops) { ops("Ope", [this] { Ope(); }); }

void Dor::OnUpdate() {
    if (!b) return;
    Transform& t = Trans();
    Vec3 angles = t.EulerAngles();  // 0..360: a door at -10 reads 350 and swings back to 55
    // A yaw read back from the rotation is a hair off what was set: 55 reads 55.000004.
    if (angles.y <= kOpenYaw + kYawReadSlack) return;
    angles.y -= speedOpen * Svc().time->delta;
    t.SetEulerAngles(angles);
}

}  // namespace lt

/*
 * Moves the figure towards v3 in each fixed step, and draws a new v3 when the arrival test passes.
 */
#include "world/dark.h"

#include "platform/loop/random.h"
#include "platform/loop/time.h"
#include "platform/services/services.h"

namespace lt {

// Compares squared lengths, which spares a square root.
bool SameDirectionFromOrigin(Vec3 a, Vec3 b) {
    return (a.Normalized() - b.Normalized()).LengthSquared() < 1e-5f * 1e-5f;
}

Vec3 Dark::NewTarget() {
    Random& random = *Svc().random;
    const float x = random.Range(x1, x2);
    // With g1 at z = 10 and Rad = 3, z falls between 7 and 13.
    const float zc = g1->transform.Position().z;
    const float z = random.Range(zc - Rad, zc + Rad);
    // The figure's own height is kept, so it walks level.
    return {x, tr->transform.Position().y, z};
}

void Dark::OnStart() {
    // The x range must be set before NewTarget, which reads it.
    x1 = g1->transform.Position().x;
    x2 = g2->transform.Position().x;
    v3 = NewTarget();
}

void Dark::OnFixedUpdate() {
    Transform& figure = tr->transform;
    figure.LookAt(v3);
    // Arrival is judged from this component's own object, which need not be the figure.
    if (SameDirectionFromOrigin(Trans().Position(), v3)) v3 = NewTarget();
    figure.SetPosition(MoveTowards(figure.Position(), v3, Speed * Svc().time->delta));
}

}  // namespace lt

/*
 * Drives the cockroach with two loops over the same body: a fixed step that steers, pushes and
 * creeps, and a sequence begun at start that turns it when slow. Both compare the speed with vls,
 * so at the default 0 no length is smaller and neither creeping nor the 25 degree turns happen.
 */
#include "world/tarakan.h"

#include "platform/loop/time.h"
#include "platform/physics/physics_queries.h"
#include "platform/physics/rigid_body.h"
#include "platform/services/services.h"

namespace lt {

void Tarakan::OnStart() { StartSequence(Unstick()); }

Sequence Tarakan::Unstick() {
    for (;;) {
        co_await Wait(kUnstickEvery);
        if (rb->Velocity().Length() < vls) Turn(kUnstickTurn);
    }
}

void Tarakan::Turn(float degrees) {
    Transform& t = tr->transform;
    t.SetRotation(Quat::Euler(0, degrees, 0) * t.Rotation());
}

bool Tarakan::Feels(Vec3 direction, float reach) const {
    return Svc().physics->Raycast(lk->transform.Position(), direction, reach).has_value();
}

void Tarakan::OnFixedUpdate() {
    const float dt = Svc().time->delta;
    Transform& frame = part->transform;
    // Place and turn the frame before any ray: the rays take their directions from it, and yaw
    // alone keeps them level.
    frame.SetPosition(gg->transform.Position());
    frame.SetRotation(Quat::Euler(0, tr->transform.EulerAngles().y, 0));

    // A wall ahead: turn away from the side that is closed, the left one first.
    if (Feels(-frame.Forward(), kAheadReach)) {
        // With both sides closed this branch wins; with neither, no turn is made.
        if (Feels(-frame.Right(), kSideReach)) Turn(-speedRot * dt);
        else if (Feels(frame.Right(), kSideReach)) Turn(speedRot * dt);
    }

    const Vec3 heading = -tr->transform.Forward();
    rb->AddVelocity(heading * (speed * dt));
    if (rb->Velocity().Length() < vls) tr->transform.Translate(heading * (gSp * dt));
}

}  // namespace lt

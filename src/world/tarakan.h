#pragma once
// A cockroach: pushes itself along its heading (its -forward axis) every step, steers away
// from walls with three short feeler rays, creeps when it is slowed down, and turns 25
// degrees every half second while it is stuck.
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class Tarakan : public Component {
public:
    LT_COMPONENT_TYPE(Tarakan)

    static constexpr float kAheadReach = 0.8f;
    static constexpr float kSideReach = 1.5f;
    static constexpr float kUnstickTurn = 25;     // degrees
    static constexpr float kUnstickEvery = 0.5f;  // seconds

    void OnStart() override;
    void OnFixedUpdate() override;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("rb", rb);
        v("speed", speed);
        v("vls", vls);
        v("speedRot", speedRot);
        v("gSp", gSp);
        v("tr", tr);
        v("lk", lk);
        v("part", part);
        v("gg", gg);
    }
    Link<RigidBody> rb;    // the cockroach's body
    float speed = 1;       // push along the heading, per second of steps
    float vls = 0;         // below this speed it counts as stuck
    float speedRot = 1;    // steering rate, degrees per second
    float gSp = 0.1f;      // creeping speed when stuck
    Link<GameObject> tr;   // the cockroach itself
    Link<GameObject> lk;   // where the feeler rays start
    Link<GameObject> part; // the feeler frame
    Link<GameObject> gg;   // where the feeler frame sits

    // Adds `degrees` to the cockroach's yaw.
    void Turn(float degrees);

private:
    Sequence Unstick();
    bool Feels(Vec3 direction, float reach) const;
};

}  // namespace lt

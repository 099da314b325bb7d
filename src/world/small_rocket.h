#pragma once
// What the small rocket and the combat rocket share: lit by fire or by a call, it climbs
// along its own up axis while its burn countdown runs, then bursts into a copy of its
// explosion template and is gone.
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class SmallRocket : public Component {
public:
    void Operations(OperationList& ops) override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    // Lights the rocket; lighting a burning one changes nothing.
    void Staaart() { b = true; }

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("b", b);
        v("rg", rg);
        v("speed", speed);
        v("life", life);
        v("speedLife", speedLife);
        v("salt", salt);
        v("hv", hv);
    }
    bool b = false;         // lit
    Link<RigidBody> rg;     // its own body, taken at start
    float speed = 2.5f;     // added along the up axis in every fixed step (not scaled by the step)
    float life;             // burn countdown
    float speedLife = 4;    // countdown per second: burns life / speedLife seconds
    Link<GameObject> salt;  // explosion template
    Link<GameObject> hv;    // the flame, shown while lit

    // Gone: the burst happened, the object goes at the end of the frame.
    bool Burst() const { return burst_; }

protected:
    explicit SmallRocket(float initialLife) : life(initialLife) {}
    // The combat rocket bursts on any contact, lit or not.
    virtual bool BurstsOnContact() const = 0;

private:
    void Explode();
    bool burst_ = false;
};

}  // namespace lt

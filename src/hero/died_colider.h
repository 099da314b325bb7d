#pragma once
// A deadly trigger volume (a pit, a trap): the hero who enters it dies and is parked on a
// platform point out of sight, his body held still until the movement takes it over again.
// An immortal hero (Inventure::Bessmert) is spared: he is put back at the respawn point.
#include "hero/game_over.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class DiedColider : public Component {
public:
    LT_COMPONENT_TYPE(DiedColider)

    void OnTriggerEnter(Collider& other) override;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("gm", gm);
        v("Player", Player);
        v("plat", plat);
        v("rb", rb);
    }
    Link<GameOver> gm;         // the death handler
    Link<Transform> Player;    // the hero's body
    Link<Transform> plat;      // where the dead hero is parked
    Link<RigidBody> rb;        // the hero's body, made kinematic on entry
};

}  // namespace lt

#pragma once
// A rocket launcher: each shot is a copy of one of two rocket templates at the muzzle;
// a second control switches between them.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class RPG : public Component {
public:
    LT_COMPONENT_TYPE(RPG)

    void Operations(OperationList& ops) override;

    void Agon();             // fires
    void Per() { b = !b; }   // switches the rocket

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("Racet1", Racet1);
        v("Racet2", Racet2);
        v("Dulo", Dulo);
        v("b", b);
    }
    Link<GameObject> Racet1;  // the rocket while b is true
    Link<GameObject> Racet2;  // the rocket while b is false
    Link<GameObject> Dulo;    // the muzzle
    bool b = false;
};

}  // namespace lt

#pragma once
// A battery holder that gives itself away when the flashlight is low: while the hero stands
// in its volume with 15 or less charge, its part takes the pose of a marker.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class CachBet : public Component {
public:
    LT_COMPONENT_TYPE(CachBet)

    static constexpr float kLowCharge = 15;

    void OnTriggerStay(Collider& other) override;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("thr", thr);
        v("mast", mast);
    }
    Link<GameObject> thr;   // the part that moves
    Link<GameObject> mast;  // the pose it takes
};

}  // namespace lt

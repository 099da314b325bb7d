#pragma once
// The balloon's trigger: the first time the hero walks in, the balloon bursts.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "world/shar_whn.h"

namespace lt {

class TrgerShar : public Component {
public:
    LT_COMPONENT_TYPE(TrgerShar)

    void OnTriggerEnter(Collider& other) override;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("sw", sw);
        v("b", b);
    }
    Link<SharWhn> sw;  // the balloon
    bool b = true;     // the burst is still to come
};

}  // namespace lt

#pragma once
// A door that swings open once told to: its heading falls to 55 degrees and stops there.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class Dor : public Component {
public:
    LT_COMPONENT_TYPE(Dor)

    static constexpr float kOpenYaw = 55;  // degrees, read in 0..360
    static constexpr float kYawReadSlack = 1e-3f;

    void Operations(OperationList& ops) override;
    void OnUpdate() override;

    void Ope() { b = true; }

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("speedOpen", speedOpen);
        v("b", b);
    }
    float speedOpen = 0;  // degrees per second
    bool b = false;       // opening
};

}  // namespace lt

#pragma once
// Starts a particle effect fully developed: one frame at a hundred times its speed for a
// quarter of a second, then back to its normal speed.
#include "platform/render/particle_system.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class PartSp : public Component {
public:
    LT_COMPONENT_TYPE(PartSp)

    static constexpr float kFastSpeed = 100;
    static constexpr float kFastFor = 0.25f;

    void Operations(OperationList& ops) override;

    void Sotna();

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("gds", gds);
        v("hSliderValue", hSliderValue);
    }
    Link<ParticleSystem> gds;  // the effect
    float hSliderValue = 1;    // its normal playback speed

private:
    Sequence FastStart();
};

}  // namespace lt

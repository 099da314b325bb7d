#pragma once
// The great blast: flash, fire ball, shock ring and smoke column as a timed sequence, the
// fire ball's look changed half-way and its particles drifting up at the end; the flash
// fades for as long as the level lasts.
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class Nuclear : public Component {
public:
    LT_COMPONENT_TYPE(Nuclear)

    static constexpr float kRisingGravity = -0.075f;  // the fire ball's particles drift up
    static constexpr float kLastWait = 6.5f;          // before the dying embers

    void Operations(OperationList& ops) override;
    void OnFixedUpdate() override;

    // Starts the blast; a second start runs a second sequence alongside the first.
    void St();

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("time1", time1);
        v("time2", time2);
        v("time3", time3);
        v("lgS", lgS);
        v("bum1", bum1);
        v("bum2", bum2);
        v("bumpolos", bumpolos);
        v("smok1", smok1);
        v("sled", sled);
        v("died", died);
        v("lg", lg);
        v("Svet", Svet);
        v("m_Material", m_Material);
        v("psr", psr);
        v("mt", mt);
    }
    float time1 = 0, time2 = 0, time3 = 0;  // seconds (see Blast)
    float lgS = 0;                          // fading of the flash, intensity per second
    Link<ParticleSystem> bum1, bum2, bumpolos, smok1, sled, died;
    Link<Light> lg;                         // the flash
    bool Svet = false;                      // the flash is fading
    Link<MaterialDef> m_Material;           // bum2's material before the swap
    Link<ParticleSystem> psr;               // bum2's renderer
    Link<MaterialDef> mt;                   // bum2's material after the swap

private:
    Sequence Blast();
};

}  // namespace lt

#pragma once
// The look-triggered scare: while the head lamp is lit, looking at anything within a
// distance band draws the scare camera over the hero's view, for a limited time of
// looking, then the scare pauses before it can come again.
#include "hero/hooks.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class ScrimerVU : public LookScareBase {
public:
    LT_COMPONENT_TYPE(ScrimerVU)

    // Drawing depths of the scare camera: over the hero's view, and under it.
    static constexpr float kShown = 100, kHidden = -10;

    void OnStart() override;
    // The hero state arms it while the head lamp burns.
    void Arm(bool armed) override { b = armed; }
    void OnFixedUpdate() override;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("tr", tr);
        v("th", th);
        v("cm", cm);
        v("d", d);
        v("f1", f1);
        v("f2", f2);
        v("tim", tim);
        v("mAxtim", mAxtim);
        v("sped", sped);
        v("Prez", Prez);
        v("PerA", PerA);
        v("cam", cam);
        v("b", b);
        v("g", g);
    }
    Link<GameObject> tr;  // moved to the rounded position of th on every looking hit
    Link<GameObject> th;
    Link<GameObject> cm;  // the viewpoint: the ray starts here, along its forward axis
    float d = 0;          // distance to the last ray hit
    float f1 = 0;         // the scare shows while f1 < d < f2
    float f2 = 0;
    float tim = 0;        // scare time left
    float mAxtim = 0;     // tim's tuned value, copied at start
    float sped = 0;       // rate of both counters
    float Prez = 0;       // pause counter, counts up
    float PerA = 0;       // pause length: Prez's tuned value, copied at start
    Link<Camera> cam;     // the scare camera
    bool b = false;       // armed; written by the hero state
    bool g = false;       // pausing after a scare
};

}  // namespace lt

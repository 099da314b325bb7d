#pragma once
// The trigger volume in the cabin's doorway: tells the cabin whether someone stands in it
// and plays the door sounds until the doors have shut. Any body counts.
#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class LiftScr;

class LiftVhod : public Component {
public:
    LT_COMPONENT_TYPE(LiftVhod)

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerLeave(Collider& other) override;

    // ---- Fields, in declared order ----
    // The cabin links back to this trigger, so the list is defined in the source file,
    // where both are complete.
    void Fields(FieldVisitor& v) override;
    Link<LiftScr> lfs;        // the cabin
    bool ActivZvk = true;     // door sounds on; the cabin clears it once the doors shut
    Link<AudioSource> op;     // played when a body enters
    Link<AudioSource> cl;     // played when a body leaves
};

}  // namespace lt

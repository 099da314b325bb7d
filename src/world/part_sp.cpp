/*
 * Runs the speed change as a sequence spread over frames, started by the Sotna operation.
 */
#include "world/part_sp.h"

#include "platform/render/particle_system.h"

namespace lt {

void PartSp::Operations(OperationList& ops) { ops("Sotna", [this] { Sotna(); }); }

void PartSp::Sotna() { StartSequence(FastStart()); }

Sequence PartSp::FastStart() {
    co_await NextFrame();
    gds->playbackSpeed = kFastSpeed;
    // At 100 times speed, 0.25 s covers about 25 s of the effect.
    co_await Wait(kFastFor);
    gds->playbackSpeed = hSliderValue;
}

}  // namespace lt

#include "world/part_sp.h"

#include "platform/render/particle_system.h"

namespace lt {

LT_REGISTER_COMPONENT(PartSp)

void PartSp::Fields(FieldVisitor& v) {
    v("gds", gds);
    v("hSliderValue", hSliderValue);
}

void PartSp::Operations(OperationList& ops) { ops("Sotna", [this] { Sotna(); }); }

void PartSp::Sotna() { StartSequence(FastStart()); }

Sequence PartSp::FastStart() {
    co_await NextFrame();
    gds->playbackSpeed = kFastSpeed;
    co_await Wait(kFastFor);
    gds->playbackSpeed = hSliderValue;
}

}  // namespace lt

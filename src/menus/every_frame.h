#pragma once
// Wired calls run once a frame while its object is active: what keeps a screen's timer
// running only while that screen shows (the look-around exercise's countdown, Ttr1).
#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/wiring.h"

namespace lt {

class EveryFrame : public Component, public WiredControl {
public:
    LT_COMPONENT_TYPE(EveryFrame)

    void Fields(FieldVisitor& v) override { v("onFrame", onFrame); }
    void Validate() const override { wiring::Validate(*this, *this); }
    std::vector<Entries> WiredEntries() const override { return {{"onFrame", &onFrame}}; }
    std::vector<WiredCall> Wiring() const override { return wiring::Describe(*this); }

    void OnUpdate() override { wiring::Run(*this, "onFrame", onFrame); }

    std::vector<std::string> onFrame;
};

}  // namespace lt

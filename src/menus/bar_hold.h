#pragma once
// Wired calls for taking hold of a bar and letting it go: it sits on the object of a
// scroll bar or a slider and runs `onPointerDown` when a finger takes the bar and
// `onPointerUp` when it lets go (the sensitivity bar's number follows it only while held).
#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/wiring.h"

namespace lt {

class BarHold : public Component, public WiredControl {
public:
    LT_COMPONENT_TYPE(BarHold)

    void Fields(FieldVisitor& v) override {
        v("onPointerDown", onPointerDown);
        v("onPointerUp", onPointerUp);
    }
    void Validate() const override { wiring::Validate(*this, *this); }
    std::vector<Entries> WiredEntries() const override {
        return {{"onPointerDown", &onPointerDown}, {"onPointerUp", &onPointerUp}};
    }
    std::vector<WiredCall> Wiring() const override { return wiring::Describe(*this); }

    // Listens to the bar on the same object (they live and go together).
    void OnCreate() override;

    std::vector<std::string> onPointerDown;
    std::vector<std::string> onPointerUp;
};

}  // namespace lt

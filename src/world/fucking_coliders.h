#pragma once
// A section switch: when the hero enters or leaves its volume it runs the chosen switch
// operations of the level's section switcher.
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "world/scene_deff_line.h"

namespace lt {

class FuckingColiders : public Component {
public:
    LT_COMPONENT_TYPE(FuckingColiders)

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerLeave(Collider& other) override;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("Coliders", Coliders);
        v("Verjini", Verjini);
    }
    // Leaving: [0] Col1, [1] Col2; entering: [3] Col4, [2] Col3.
    std::vector<bool> Coliders = std::vector<bool>(4, false);
    Link<SceneDeffLine> Verjini;  // the section switcher

private:
    bool Chosen(std::size_t i) const { return i < Coliders.size() && Coliders[i]; }
};

}  // namespace lt

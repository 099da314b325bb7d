#pragma once
// Gives its mesh a random soft colour when it starts (tents, crates, barrels of one kind
// that should not all look alike).
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class Palat : public Component {
public:
    LT_COMPONENT_TYPE(Palat)

    static constexpr float kSaturation = 0.44f;
    static constexpr float kValue = 0.82f;

    void OnStart() override;
};

}  // namespace lt

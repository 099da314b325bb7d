#pragma once
// The ears of the level, usually on the player's camera. Disabling it (or hiding its
// object) silences every sound; spatial sources are heard from its position.
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace lt {

class AudioListener : public Component {
public:
    LT_COMPONENT_TYPE(AudioListener)
    void OnCreate() override;
    void OnRemove() override;
};

}  // namespace lt

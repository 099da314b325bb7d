#pragma once
// The way out to the second game level: when the hero walks in, the rating prompt's
// countdown is stored and level 2 is loaded.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class Plezz;

class LoagGam : public Component {
public:
    LT_COMPONENT_TYPE(LoagGam)

    static constexpr int kNextLevel = 2;

    void Fields(FieldVisitor& v) override;
    void OnTriggerEnter(Collider& other) override;

    Link<Plezz> pldr;  // the rating prompt
};

}  // namespace lt

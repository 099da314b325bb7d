#pragma once
// The way out to the second game level: when the hero walks in, the rating prompt's
// countdown is stored and level 2 is loaded.
#include "presentation/plezz.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class LoagGam : public Component {
public:
    LT_COMPONENT_TYPE(LoagGam)

    static constexpr int kNextLevel = 2;

    void OnTriggerEnter(Collider& other) override;

    void Fields(FieldVisitor& v) override { v("pldr", pldr); }
    Link<Plezz> pldr;  // the rating prompt
};

}  // namespace lt

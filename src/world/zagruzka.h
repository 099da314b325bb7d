#pragma once
// The loading screen on the way to another level: shown when the hero walks into the
// volume that takes him there, so the last frame drawn before the load is that screen.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class Zagruzka : public Component {
public:
    LT_COMPONENT_TYPE(Zagruzka)

    void Fields(FieldVisitor& v) override { v("ekran", ekran); }
    void OnTriggerEnter(Collider& other) override;

    Link<GameObject> ekran;  // the loading screen
};

}  // namespace lt

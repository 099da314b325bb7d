#pragma once
// Keeps one object turned to the hero's position (a watching portrait, a camera).
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class Smotru : public Component {
public:
    LT_COMPONENT_TYPE(Smotru)

    void Fields(FieldVisitor& v) override {
        v("player", player);
        v("th", th);
    }
    void OnUpdate() override { th->transform.LookAt(player->transform.Position()); }

    Link<GameObject> player;
    Link<GameObject> th;  // the object that turns
};

}  // namespace lt

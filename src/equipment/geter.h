#pragma once
// A volume that puts the hero back at a fixed spot whenever anything enters it (a pit's
// floor, the far side of a shaft); his heading stays.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class Geter : public Component {
public:
    LT_COMPONENT_TYPE(Geter)

    void OnTriggerEnter(Collider&) override { Player->transform.SetPosition(Box->transform.Position()); }

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("Player", Player);
        v("Box", Box);
    }
    Link<GameObject> Player;  // the hero's body
    Link<GameObject> Box;     // the spot
};

}  // namespace lt

#pragma once
// The endless stairwell: four stair pieces and a cap kept stacked around the hero's
// height, so the stairs never end while looping is on. The waypoints find it through
// the tag "Respawn".
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class Locacia : public Component {
public:
    LT_COMPONENT_TYPE(Locacia)

    // The stack's height and the cap's step.
    static constexpr float kStack = 25.2f, kHalf = 12.6f, kCapStep = 6.3f, kCapTop = 18.9f;

    void OnFixedUpdate() override;

    // The stairwell of the level: the Locacia on the first active object tagged "Respawn".
    static Locacia* Find(const Scene& scene);

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("Lest", Lest);
        v("player", player);
        v("podt", podt);
    }
    LinkList<GameObject> Lest;  // 0..3 the stair pieces, 4 the cap
    Link<GameObject> player;    // the hero
    bool podt = false;          // looping on; written by the waypoints
};

}  // namespace lt

#pragma once
// The darkness scare: when the flashlight goes dark the figure appears at a random spot
// diagonally around the hero, and it is hidden again as soon as the hero comes too close
// or goes too far away.
#include "equipment/hooks.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class ScremDark : public DarknessScareBase {
public:
    LT_COMPONENT_TYPE(ScremDark)

    void Operations(OperationList& ops) override;
    void OnFixedUpdate() override;

    // Shows the figure at a new random spot around the hero.
    void SetScrim() override;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("pl", pl);
        v("scr", scr);
        v("max", max);
        v("min", min);
        v("vanish", vanish);
        v("vanish2", vanish2);
        v("dist", dist);
    }
    Link<GameObject> pl;   // the hero
    Link<GameObject> scr;  // the scare figure
    float max = 0;         // range of the random extra distance
    float min = 0;
    float vanish = 0;      // hidden when the hero is closer than this
    float vanish2 = 0;     // hidden when the hero is farther than this
    float dist = 0;        // base distance from the hero along each of x and z
};

}  // namespace lt

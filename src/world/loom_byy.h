#pragma once
// The crawler's trigger: when the hero walks in while its object is active, the crawl
// starts by chance (49 in 100).
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "world/polz.h"

namespace lt {

class LoomByy : public Component {
public:
    LT_COMPONENT_TYPE(LoomByy)

    void OnTriggerEnter(Collider& other) override;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("plz", plz);
        v("Lom", Lom);
        v("R", R);
    }
    Link<Polz> plz;         // the crawler
    Link<GameObject> Lom;   // must be active for the crawl to happen
    float R = 0;            // the last roll
};

}  // namespace lt

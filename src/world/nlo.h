#pragma once
// A hovering flying object: closes in on the hero when he is farther than 32 units, and
// with a clear line to him between 20 and 32 units turns to him and fires a copy of its
// rocket template whenever it has reloaded; near the ground it pushes itself up.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class Nlo : public Component {
public:
    LT_COMPONENT_TYPE(Nlo)

    static constexpr float kNearest = 20;      // fires only farther than this
    static constexpr float kFarthest = 32;     // and nearer than this; beyond it, it follows
    static constexpr float kFollowRate = 10;   // fraction of the way per second while following
    static constexpr float kReload = 5;        // reload countdown after a shot
    static constexpr float kReloaded = -0.01f; // the countdown stops here
    static constexpr float kHoverHeight = 10;  // pushes up while the ground is nearer

    void OnStart() override;
    void OnUpdate() override;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("Player", Player);
        v("Racet", Racet);
        v("dist", dist);
        v("reset", reset);
        v("rSpeed", rSpeed);
        v("spl", spl);
        v("tr", tr);
    }
    Link<GameObject> Player;  // the hero, found by tag at start
    Link<GameObject> Racet;   // the rocket template
    float dist = 0;           // distance to the hero this frame
    float reset = 0;          // reload countdown; fires below 0
    float rSpeed = 2.5f;      // reload rate: 5 / rSpeed seconds between shots
    float spl = 0;            // upward push per frame near the ground
    Link<GameObject> tr;      // gives each rocket its rotation

private:
    // The first thing on the line to the hero is the hero.
    bool SeesHero(Vec3 from, Vec3 to) const;
};

}  // namespace lt

#pragma once
// The Boo: a short-lived apparition. When the hero enters its volume it shows up now and
// then (11 times in 100) near a spot, faces the hero, drifts to him while he is close, and
// a touch costs him health through the death handler.
#include "hero/game_over.h"
#include "hero/hooks.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "world/part_sp.h"

namespace lt {

class ByyybYY : public BooBase {
public:
    LT_COMPONENT_TYPE(ByyybYY)

    static constexpr int kAppearsUpTo = 10;    // rolls 0..10 of 0..99
    static constexpr float kShortestLife = 8.75f;
    static constexpr float kLongestLife = 14;
    static constexpr float kTouch = 0.1f;      // a touch: nearer than this

    void OnTriggerEnter(Collider& other) override;
    void OnFixedUpdate() override;
    // Cleared by the death handler after a hit and after a second chance.
    void Calm() override {
        b = false;
        Timer = 0;
    }

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("Boo", Boo);
        v("Player", Player);
        v("tr", tr);
        v("boyt", boyt);
        v("Dist", Dist);
        v("Radius", Radius);
        v("timeSpeed", timeSpeed);
        v("Timer", Timer);
        v("R", R);
        v("SpeedBoo", SpeedBoo);
        v("b", b);
        v("gm", gm);
        v("ps", ps);
    }
    Link<GameObject> Boo;     // the apparition
    Link<GameObject> Player;  // the hero
    Link<GameObject> tr;      // centre of the square it appears in
    Link<GameObject> boyt;    // shown while it is about
    float Dist = 2.5f;        // it moves only while the hero is nearer than this
    float Radius = 1.5f;      // half the square's side
    float timeSpeed = 1;      // rate of the life countdown
    float Timer = 0;          // life countdown
    float R = 0;              // the last roll
    float SpeedBoo = 4;       // units per second towards the hero
    bool b = false;           // about
    Link<GameOver> gm;        // the death handler
    Link<PartSp> ps;          // its particle effect's fast start
};

}  // namespace lt

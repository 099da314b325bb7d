#pragma once
// The rating prompt of the game levels: after a random stretch of play it asks the
// player to rate the game in the application store, with the answers rate, later and
// never. The countdown runs in fixed steps, so it stands still while the game is paused,
// and it is stored only at a death and at the exit to the next level.
#include <string>

#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/text.h"

namespace lt {

class Plezz : public Component {
public:
    LT_COMPONENT_TYPE(Plezz)

    static constexpr float kLaterDelay = 45;  // "later" raises both bounds of the draw by this

    void Operations(OperationList& ops) override;
    void OnStart() override;
    void OnFixedUpdate() override;

    // ---- Operations ----
    void Ocenit();  // rate: opens the game's store page, never asks again
    void Pothe();   // later: a fresh, longer countdown
    void Never();   // never ask again
    void Sava();    // stores the countdown

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("lang", lang);
        v("Langvich", Langvich);
        v("Timmer", Timmer);
        v("speed", speed);
        v("ot", ot);
        v("dov", dov);
        v("Neverno", Neverno);
        v("T", T);
        v("Thi", Thi);
    }
    LinkList<Text> lang;    // the four texts: the question, rate, later, never
    std::string Langvich;   // language read at start
    float Timmer = 0;       // the countdown; the prompt shows when it falls below 0
    float speed = 1;        // countdown units per second of fixed-step time
    float ot = 0, dov = 0;  // bounds of the first countdown
    bool Neverno = true;    // the prompt may still be shown in this level
    bool T = true;          // the countdown is running
    Link<GameObject> Thi;   // the prompt panel
};

}  // namespace lt

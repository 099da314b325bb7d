#pragma once
// A tap that lets out cockroaches: when the hero arrives, a roll decides between one
// cockroach, two, or a cockroach and a mouse, each put at a random spot of a square with a
// random heading; a cockroach that comes back now and then sends the second one elsewhere.
#include "platform/physics/rigid_body.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class Kranik : public Component {
public:
    LT_COMPONENT_TYPE(Kranik)

    static constexpr int kOneUpTo = 65;          // rolls 0..65: the first cockroach alone
    static constexpr int kTwoUpTo = 90;          // 66..90: both cockroaches; 91..99: with the mouse
    static constexpr int kMoveSecondUpTo = 9;    // a cockroach's visit moves the second one
    static constexpr float kSecondShift = 0.2f;  // the second cockroach lands a little aside

    void OnTriggerEnter(Collider& other) override;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("b", b);
        v("Deact", Deact);
        v("mss", mss);
        v("trr1", trr1);
        v("trr2", trr2);
        v("tarak", tarak);
        v("tarak2", tarak2);
        v("mouse", mouse);
        v("R", R);
        v("Bet2", Bet2);
        v("tr", tr);
        v("Dist", Dist);
    }
    bool b = false;          // true: the hero's arrival does nothing
    bool Deact = false;      // false: the tap does nothing at all
    Link<RigidBody> mss, trr1, trr2;           // bodies of the mouse and the two cockroaches
    Link<GameObject> tarak, tarak2, mouse;     // the creatures, hidden until let out
    int R = 0;               // the last roll
    bool Bet2 = false;       // true: cockroaches coming by do nothing
    Link<GameObject> tr;     // centre of the square
    float Dist = 0;          // half the square's side

private:
    // A random spot of the square and a random heading.
    void Place(GameObject& creature, float shiftX);
    static void LetGo(RigidBody& body);
};

}  // namespace lt

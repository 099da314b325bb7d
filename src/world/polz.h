#pragma once
// The crawler: a figure that crawls along five waypoints, faster leg by leg, turning as
// the waypoints are turned, and stays at the last one.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class Polz : public Component {
public:
    LT_COMPONENT_TYPE(Polz)

    void Operations(OperationList& ops) override;
    void OnFixedUpdate() override;

    // Starts the crawl from the first waypoint (again, when one is under way).
    void Str();

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("t1", t1);
        v("t2", t2);
        v("t3", t3);
        v("t4", t4);
        v("t5", t5);
        v("boo", boo);
        v("bo", bo);
        v("Act", Act);
        v("sw", sw);
        v("Speed", Speed);
    }
    Link<GameObject> t1, t2, t3, t4, t5;  // the waypoints, in order
    Link<GameObject> boo;                 // the crawling figure
    Link<GameObject> bo;                  // shown while the crawl runs
    bool Act = false;                     // the crawl runs
    int sw = 0;                           // the current leg, 0..4
    float Speed = 0;                      // the current leg's speed

private:
    GameObject& Waypoint(int leg);
};

}  // namespace lt

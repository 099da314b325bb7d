#pragma once
// A figure that wanders: it walks at a constant speed to random points of a rectangle,
// facing where it goes, and picks the next point on arrival.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class Dark : public Component {
public:
    LT_COMPONENT_TYPE(Dark)

    void OnStart() override;
    void OnFixedUpdate() override;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("Rad", Rad);
        v("x1", x1);
        v("x2", x2);
        v("v3", v3);
        v("Speed", Speed);
        v("tr", tr);
        v("g1", g1);
        v("g2", g2);
    }
    float Rad = 0;        // half the rectangle's depth, along z around g1
    float x1 = 0;         // the rectangle's x range: g1's and g2's x, copied at start
    float x2 = 0;
    Vec3 v3;              // the current target
    float Speed = 0;      // units per second
    Link<GameObject> tr;  // the figure
    Link<GameObject> g1;  // corner markers
    Link<GameObject> g2;

private:
    Vec3 NewTarget();
};

// The same direction from the world origin (unit vectors within 0.00001 of each other):
// how the wandering figure and the crawler tell they have arrived.
bool SameDirectionFromOrigin(Vec3 a, Vec3 b);

}  // namespace lt

#pragma once
// A light: directional (shines along its object's forward axis from everywhere), point
// (from its position, fading out at `range`) or spot (a point light held to a cone along
// the forward axis). It shines while it is enabled and its object active.
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace lt {

class Light : public Component {
public:
    LT_COMPONENT_TYPE(Light)
    enum Type { Directional, Point, Spot };
    static constexpr const char* kTypeNames[] = {"Directional", "Point", "Spot", nullptr};

    int type = Point;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;  // the whole cone, degrees

    void Fields(FieldVisitor& v) override {
        v("kind", type, kTypeNames);
        v("color", color);
        v("intensity", intensity);
        v("range", range);
        v("spotAngle", spotAngle);
    }

    // How strongly the light reaches a sphere: 0 when out of range or behind a spot's
    // cone; used to pick the lights that matter most for each object. `gap`, when given,
    // is the distance from the light to the object itself (a long wall's sphere holds
    // every lamp along it, so all of them would reach it alike).
    float Reach(Vec3 centre, float radius, float gap = -1) const;
};

}  // namespace lt

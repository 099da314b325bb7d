#pragma once
// Small components for the measurement scenes in bench/scenes/: a field of copied boxes
// laid out on a grid, and a body walked at a steady horizontal speed.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class RigidBody;

// Copies `box` `count` times when created: up to 400 a layer on a grid 1.5 m apart,
// each layer 4 m higher and a quarter metre across, heights in eight steps of 0.5 m,
// yaw (37 × i) mod 90 degrees.
class BoxGrid : public Component {
public:
    LT_COMPONENT_TYPE(BoxGrid)
    Link<GameObject> box;
    int count = 200;
    void Fields(FieldVisitor& v) override;
    void OnCreate() override;
    // Where box i of n goes, and its yaw.
    static Vec3 Place(int i, int n, float* yawDegrees);
};

// Sets the body's horizontal velocity every fixed step, keeping its vertical speed.
class SteadyWalker : public Component {
public:
    LT_COMPONENT_TYPE(SteadyWalker)
    Vec2 velocity{0.6f, 0.8f};  // x and z, metres per second
    Link<RigidBody> body;
    void Fields(FieldVisitor& v) override;
    void OnFixedUpdate() override;
};

}  // namespace lt

#pragma once
// The base of the box, sphere, capsule and mesh colliders: the shape an object has for
// the physics world, solid or a trigger volume. A collider belongs to the nearest rigid
// body on its object or up its parents (their colliders together make that body's
// shape); without one it is static. Trigger callbacks hand the other collider over as a
// Collider&.
#include <string>

#include "platform/scene/component.h"

namespace lt {

class PhysicsWorld;
class RigidBody;
namespace physics {
struct ColliderProxy;
}

// What the physics world builds a collider from; compared each step to see changes.
struct ColliderShape {
    enum Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Box;
    Vec3 center;          // in the object's own space, before scale
    Vec3 size;            // box
    float radius = 0;     // sphere, capsule
    float height = 0;     // capsule, total
    int axis = 1;         // capsule: 0 x, 1 y, 2 z
    std::string mesh;     // mesh
    bool convex = false;  // mesh
    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
public:
    ~Collider() override;

    // A trigger takes no part in collisions; it reports what enters, stays and leaves.
    bool isTrigger = false;

    // The nearest rigid body on this object or a parent, or null for a static collider.
    RigidBody* AttachedBody() const;

    virtual ColliderShape Describe() const = 0;
    // Whether Describe() would give `shape` again, `shape` being what it gave earlier.
    // Asked of every collider every physics step, so it builds no description to compare.
    virtual bool Matches(const ColliderShape& shape) const = 0;

    void OnCreate() override;
    void OnRemove() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    physics::ColliderProxy* proxy_ = nullptr;
};

}  // namespace lt

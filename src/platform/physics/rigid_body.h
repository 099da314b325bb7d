#pragma once
// A body the physics world moves: gravity, velocity, contacts with other colliders. Its
// shape is the colliders on its object and on children without a body of their own.
// A kinematic body is moved only by code (its transform, or MovePosition/MoveRotation)
// and pushes dynamic bodies aside. Fields changed while playing take effect at the next
// physics step. The component's `enabled` switch is not consulted: a body takes part
// while its object is active.
#include <optional>

#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace lt {

class PhysicsWorld;
namespace physics {
struct BodyProxy;
}

class RigidBody final : public Component {
public:
    LT_COMPONENT_TYPE(RigidBody)
    ~RigidBody() override;

    // Freeze flags for SetConstraints; the values are the bits the level data may give.
    static constexpr unsigned kFreezeNone = 0;
    static constexpr unsigned kFreezePositionX = 2, kFreezePositionY = 4, kFreezePositionZ = 8;
    static constexpr unsigned kFreezeRotationX = 16, kFreezeRotationY = 32, kFreezeRotationZ = 64;
    static constexpr unsigned kFreezePosition = 14, kFreezeRotation = 112, kFreezeAll = 126;

    float mass = 1;           // kilograms
    float drag = 0;           // slows the velocity by 1 / (1 + drag * dt) each step
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    // Constraints, on the world axes: a frozen axis is neither moved nor turned by physics.
    bool freezePositionX = false, freezePositionY = false, freezePositionZ = false;
    bool freezeRotationX = false, freezeRotationY = false, freezeRotationZ = false;

    void Fields(FieldVisitor& v) override;

    // Metres per second, in the world. Setting a velocity wakes a sleeping body.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    void AddVelocity(Vec3 change) { SetVelocity(Velocity() + change); }
    // Radians per second about the world axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    void SetUseGravity(bool on) { useGravity = on; }
    void SetKinematic(bool on) { isKinematic = on; }
    unsigned Constraints() const;
    void SetConstraints(unsigned flags);
    void FreezeAll(bool on = true) { SetConstraints(on ? kFreezeAll : kFreezeNone); }

    // A physics-driven move, carried out at the next physics step (the last request before
    // it wins): a kinematic body goes exactly there, pushing dynamic bodies on its way; a
    // dynamic body is put there, keeps its velocity, and the step resolves its contacts.
    void MovePosition(Vec3 position) { movePosition_ = position; }
    void MoveRotation(const Quat& rotation) { moveRotation_ = rotation.Normalized(); }
    bool HasPendingMove() const { return movePosition_ || moveRotation_; }
    // Settled and left out of the steps until something disturbs it (see PhysicsWorld).
    bool Sleeping() const;

    void OnCreate() override;
    void OnRemove() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    physics::BodyProxy* proxy_ = nullptr;
    std::optional<Vec3> movePosition_;
    std::optional<Quat> moveRotation_;
    Vec3 velocity_, angularVelocity_;  // kept here until the body joins a world
};

}  // namespace lt

#pragma once
// Position, rotation and scale of a level object, local to its parent and in the world.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/quat.h"

namespace lt {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner), lineage_(++lastLineage_) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Object() const { return *owner_; }

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; Touch(); }
    void SetLocalRotation(const Quat& q) { localRotation_ = q.Normalized(); Touch(); }
    void SetLocalScale(Vec3 s) { localScale_ = s; Touch(); }
    void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(Quat::Euler(e)); }

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 LossyScale() const;
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetPosition(Vec3 p);
    void SetRotation(const Quat& q);
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }

    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    Vec3 Right() const { return Rotation() * Vec3::Right(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }

    // Turns the forward axis towards `point`, keeping up as close to `up` as it can.
    void LookAt(Vec3 point, Vec3 up = Vec3::Up());
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    // Turns about the object's own axes by Euler angles in degrees.
    void Rotate(Vec3 eulerDegrees) { SetLocalRotation(localRotation_ * Quat::Euler(eulerDegrees)); }

    Mat4 LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().TransformPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return LocalToWorld().Inverse().TransformPoint(world); }

    Transform* Parent() const { return parent_; }
    // Re-parents. With keepWorldPose the object stays where it is in the world; without it
    // the local values are kept and the object moves with its new parent.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    const std::vector<Transform*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* Child(int i) const { return children_.at(i); }
    // Finds a descendant by a path of names joined by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

    // Bumped on every change of this pose or an ancestor's, for services that mirror poses:
    // the sum of the own counts up the parents, kept up to date as they change, so that
    // asking every collider's each physics step costs no walk up the parents.
    unsigned Version() const { return versionSum_; }
    // New whenever this object or an ancestor gets another parent.
    std::uint64_t Lineage() const { return lineage_; }
    // 1 for a root, 2 for its children, …
    int Depth() const { return depth_; }

private:
    friend class GameObject;
    friend class Scene;
    void Touch() {
        ++version_;
        Bump();
    }
    // Counts one change more here and below.
    void Bump();
    // After a change of parent: the sums, lineage and depth again, here and below.
    void Rebase();
    void DetachFromParent();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1, 1, 1};
    unsigned version_ = 0;
    unsigned versionSum_ = 0;  // version_ plus every ancestor's
    std::uint64_t lineage_;
    int depth_ = 1;
    static inline std::uint64_t lastLineage_ = 0;
};

}  // namespace lt

/*
 * Works out an object's world pose on demand by walking up its parents, and turns world values
 * into local ones when they are set. Only the version sum, lineage and depth are kept ready, so
 * Bump and Rebase must carry changes down through the children. SetParent saves the world pose,
 * moves the link, rebuilds those counts, restores the pose if asked and tells the scene last.
 */
#include "platform/scene/transform.h"

#include <algorithm>
#include <string_view>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace lt {

Mat4 Transform::LocalToWorld() const {
    Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->LocalToWorld() * local : local;
}

Vec3 Transform::Position() const {
    return parent_ ? parent_->LocalToWorld().TransformPoint(localPosition_) : localPosition_;
}

Quat Transform::Rotation() const {
    return parent_ ? (parent_->Rotation() * localRotation_).Normalized() : localRotation_;
}

Vec3 Transform::LossyScale() const {
    return parent_ ? Scale(parent_->LossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vec3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quat& q) {
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * q : q);
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    Vec3 dir = point - Position();
    // A point closer than 0.000001 units gives no usable direction, so the rotation stays.
    if (dir.LengthSquared() < 1e-12f) return;
    SetRotation(Quat::LookRotation(dir, up));
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    Rebase();
    GameObject::ActivityChanged();
}

// Keeps each sum equal to the own count plus the parent's sum: counts 2 and 3 give the child 5,
// and a change of the parent makes it 6.
void Transform::Bump() {
    ++versionSum_;
    for (Transform* c : children_) c->Bump();
}

void Transform::Rebase() {
    versionSum_ = version_ + (parent_ ? parent_->versionSum_ : 0);
    depth_ = parent_ ? parent_->depth_ + 1 : 1;
    lineage_ = ++lastLineage_;
    for (Transform* c : children_) c->Rebase();
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    // A descendant as parent would close a loop, and the walks up the parents would never end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // Read before detaching, as world values depend on the old parent.
    Vec3 pos = Position();
    Quat rot = Rotation();
    Vec3 scale = LossyScale();
    bool wasActive = owner_->ActiveInHierarchy();
    bool wasRoot = parent_ == nullptr;
    DetachFromParent();
    parent_ = parent;
    GameObject::ActivityChanged();
    if (parent_) parent_->children_.push_back(this);
    Rebase();
    if (keepWorldPose) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(pos) : pos;
        localRotation_ = parent_ ? (parent_->Rotation().Inverse() * rot).Normalized() : rot;
        Vec3 ps = parent_ ? parent_->LossyScale() : Vec3::One();
        // World scale 6 under a parent scale of 2 becomes 3; where the parent's is 0, the world
        // value is kept to avoid dividing by zero.
        localScale_ = {ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                       ps.z != 0 ? scale.z / ps.z : scale.z};
    }
    Touch();
    owner_->GetScene().OnReparented(*owner_, wasRoot, wasActive);
}

// An empty path gives this object. The first child with a matching name is taken for good: if it
// lacks the rest of the path, a later namesake is not tried.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->owner_->name == name) { next = c; break; }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

// An object counts as its own child here, which a null ancestor never matches.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

}  // namespace lt

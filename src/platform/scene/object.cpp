/*
 * Keeps a level object's active state, frame callback mask and component list, and tells the scene
 * when a change calls for callbacks. The chain state and the mask are caches, checked against an
 * epoch and a component count when they are read.
 */
#include "platform/scene/object.h"

#include "platform/scene/scene.h"

namespace lt {

GameObject::GameObject(Scene* scene, std::string name_)
    : name(std::move(name_)), scene_(scene), anchor_(std::make_shared<Anchor>()) {
    anchor_->object = this;
    id_ = scene->NewObjectId();
}

GameObject::~GameObject() { anchor_->object = nullptr; }

bool GameObject::WorkOutChainActive() const {
    const Transform* parent = transform.Parent();
    chainActive_ = activeSelf_ && (!parent || parent->Object().ChainActive());
    chainStamp_ = activityEpoch_;
    return chainActive_;
}

unsigned GameObject::FrameCallbacks() const {
    if (callbacksOf_ != components_.size()) {
        callbacks_ = 0;
        for (auto& c : components_) callbacks_ |= c->FrameCallbacks();
        callbacksOf_ = components_.size();
    }
    return callbacks_;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // The old state must be read before the flag changes. Showing an object under a hidden parent
    // leaves both readings false, so the scene is not told.
    bool was = ActiveInHierarchy();
    activeSelf_ = active;
    ActivityChanged();
    bool now = ActiveInHierarchy();
    if (!was && now) scene_->OnActivated(*this);
    if (was && !now) scene_->OnDeactivated(*this);
}

std::string GameObject::Path() const {
    std::string path = name;
    for (const Transform* t = transform.Parent(); t; t = t->Parent()) path = t->Object().name + "/" + path;
    return path;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    for (auto& c : components_)
        if (typeName == c->TypeName()) return c.get();
    return nullptr;
}

namespace {
// Visiting the field list once names the links, so an empty one reports its field.
struct NameLinks final : FieldVisitor {
    void Visit(const char*, FieldRef) override {}
};
}  // namespace

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    NameLinks names;
    // This comes before OnComponentAdded, which may run OnCreate at once: by then the object
    // pointer is set and the links know their field names and types.
    c.Fields(names);
    components_.push_back(std::move(component));
    scene_->ShapeChanged();
    scene_->OnComponentAdded(c);
    return c;
}

}  // namespace lt

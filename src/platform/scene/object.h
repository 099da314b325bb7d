#pragma once
// A level object: name, tag, layer, active state, a transform, a parent with ordered
// children, and the components placed on it.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/link.h"
#include "platform/scene/transform.h"

namespace lt {

class Scene;

class GameObject {
public:
    GameObject(Scene* scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;  // 0..31
    Transform transform{this};

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return !isTemplate_ && !removed_ && ChainActive(); }
    // Showing an object creates its components on the first activation; hiding one ends
    // the timed sequences of its components and of its children's.
    void SetActive(bool active);

    Scene& GetScene() const { return *scene_; }
    // Names from the level's root joined by '/'.
    std::string Path() const;
    bool Removed() const { return removed_; }
    const std::shared_ptr<Anchor>& GetAnchor() const { return anchor_; }
    unsigned Id() const { return id_; }
    bool IsTemplate() const { return isTemplate_; }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    Component* ComponentAt(std::size_t i) const { return i < components_.size() ? components_[i].get() : nullptr; }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const;
    Component* GetComponent(std::string_view typeName) const;
    // Adds a component; on a live, active object it is created at once.
    Component& AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T& AddComponent() { return static_cast<T&>(AddComponent(std::make_unique<T>())); }

private:
    friend class Scene;
    friend class Transform;
    // Whether this object and every parent are active themselves, kept until anything that
    // could change it does (showing or hiding, a new parent, a copy, a removal): the frame's
    // callbacks ask it for every component, and walking the parents each time cost a
    // quarter of a headless frame.
    bool ChainActive() const { return chainStamp_ == activityEpoch_ ? chainActive_ : WorkOutChainActive(); }
    bool WorkOutChainActive() const;
    static void ActivityChanged() { ++activityEpoch_; }
    static inline std::uint64_t activityEpoch_ = 1;
    // The frame callbacks any of its components has, worked out again when one is added.
    unsigned FrameCallbacks() const;
    mutable unsigned callbacks_ = 0;
    mutable std::size_t callbacksOf_ = 0;  // how many components callbacks_ covers
    mutable std::uint64_t chainStamp_ = 0;
    mutable bool chainActive_ = false;
    Scene* scene_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<Anchor> anchor_;
    unsigned id_ = 0;
    bool activeSelf_ = true;
    bool removed_ = false;
    bool isTemplate_ = false;
};

// A component the object must carry; without it the callback stops, as a missing link does.
template <class T>
T& NeedComponent(GameObject& object, const char* what) {
    T* c = object.GetComponent<T>();
    if (!c) throw MissingLink{what};
    return *c;
}

template <class T>
T* GameObject::GetComponentInChildren() const {
    if (ActiveInHierarchy())
        if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform.Children())
        if (T* t = child->Object().GetComponentInChildren<T>()) return t;
    return nullptr;
}

// ---- Link<T> needs the object, so it is finished here. ----
template <class T>
T* Link<T>::Get() const {
    GameObject* o = Object();
    if (!o) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) return o;
    else if constexpr (std::is_same_v<T, Transform>) return &o->transform;
    else return static_cast<T*>(component_);
}

template <class T>
void Link<T>::Set(T* target) {
    if (!target) { Clear(); return; }
    if constexpr (std::is_same_v<T, GameObject>) SetAnchor(target, nullptr);
    else if constexpr (std::is_same_v<T, Transform>) SetAnchor(&target->Object(), nullptr);
    else SetAnchor(&target->Object(), target);
}

}  // namespace lt

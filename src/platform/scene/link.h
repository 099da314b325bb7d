#pragma once
// Links between level objects and components, set in the level data. A link can be empty,
// or go empty when its object is removed; reading an empty link throws MissingLink, which
// the loop catches: it ends the current callback for that frame, as the game expects.
//
// The linked type only needs to be complete where the link is read and where the owning
// component's field list is defined, so components may link each other both ways.
#include <memory>
#include <vector>

namespace lt {

class GameObject;
class Transform;
class Component;

// Shared by every link to one object; `object` is cleared when the object is removed.
struct Anchor {
    GameObject* object = nullptr;
};

struct MissingLink {
    const char* field;  // the field that was read while empty
};

// What a link may point at; filled in by the field list (see FieldVisitor).
struct LinkType {
    enum Kind { Object, TransformOf, ComponentOf } kind = Object;
    const char* name = "object";                 // the component type name for ComponentOf
    Component* (*accept)(Component*) = nullptr;  // the component itself when it has the type
};

class LinkBase {
public:
    GameObject* Object() const { return anchor_ && anchor_->object ? anchor_->object : nullptr; }
    Component* BoundComponent() const { return Object() ? component_ : nullptr; }
    explicit operator bool() const { return Object() && (type.kind != LinkType::ComponentOf || component_); }
    void Clear() { anchor_.reset(); component_ = nullptr; }
    // Points at `object` (a component link takes its first component of the type).
    // Returns false when the object has no such component.
    bool Bind(GameObject* object);
    // Points at exactly this component; false when it is not of the link's type.
    bool BindComponent(Component* component);

    const char* fieldName = "link";
    LinkType type;

protected:
    void SetAnchor(GameObject* object, Component* component);
    std::shared_ptr<Anchor> anchor_;
    Component* component_ = nullptr;
};

template <class T>
class Link final : public LinkBase {
public:
    Link() = default;
    Link(T* target) { Set(target); }  // NOLINT(google-explicit-constructor)
    Link& operator=(T* target) { Set(target); return *this; }

    // The target, or null when empty.
    T* Get() const;
    T* operator->() const { return Require(); }
    T& operator*() const { return *Require(); }
    T* Require() const {
        T* t = Get();
        if (!t) throw MissingLink{fieldName};
        return t;
    }
    void Set(T* target);
};

// A list of links, as the level data gives them (panels and menu states are such lists).
class LinkListBase {
public:
    virtual ~LinkListBase() = default;
    virtual std::size_t Size() const = 0;
    virtual void Resize(std::size_t n) = 0;
    virtual LinkBase& At(std::size_t i) = 0;
    const char* fieldName = "links";
    LinkType type;
};

template <class T>
class LinkList final : public LinkListBase {
public:
    std::vector<Link<T>> items;
    std::size_t Size() const override { return items.size(); }
    void Resize(std::size_t n) override {
        items.resize(n);
        for (auto& l : items) { l.type = type; l.fieldName = fieldName; }
    }
    LinkBase& At(std::size_t i) override { return items[i]; }
    // Reading past the end or an empty entry stops the callback, as a single link does.
    T* operator[](std::size_t i) const {
        if (i >= items.size()) throw MissingLink{fieldName};
        return items[i].Require();
    }
    std::size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }
};

}  // namespace lt

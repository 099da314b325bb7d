#pragma once
// The base of every behaviour placed on a level object. The loop calls the virtual
// callbacks below; a component declares its fields once in Fields() and the operations
// buttons may call in Operations().
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/loop/sequence.h"
#include "platform/scene/field.h"

namespace lt {

class GameObject;
class Transform;
class Collider;
struct Services;

// The public operations of a component, by name, for the wiring of buttons.
class OperationList {
public:
    void operator()(std::string name, std::function<void()> call) { ops.push_back({std::move(name), std::move(call)}); }
    // Operations numbered per button, `prefix` + n for n from first to last ("Sa1" … "Sa8").
    void Numbered(std::string_view prefix, int first, int last, const std::function<void(int)>& call) {
        for (int n = first; n <= last; ++n) (*this)(std::string(prefix) + std::to_string(n), [call, n] { call(n); });
    }
    struct Op {
        std::string name;
        std::function<void()> call;
    };
    std::vector<Op> ops;
};

// One operation a control is wired to in the level data, for the scene dump.
struct WiredCall {
    std::string object;     // path of the target object
    std::string component;  // type name of the target component
    std::string operation;  // name in the target's Operations()
};

// The per-frame callbacks a component type overrides, so the loop passes the rest by.
enum FrameCallback : unsigned {
    kCallsStart = 1,
    kCallsFixedUpdate = 2,
    kCallsUpdate = 4,
    kCallsLateUpdate = 8,
    kCallsAll = 15,
};

class Component {
public:
    virtual ~Component() = default;

    bool enabled = true;

    // The object this component sits on, its transform and the services of its scene.
    GameObject& Object() const { return *object_; }
    Transform& Trans() const;
    Services& Svc() const;
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    virtual const char* TypeName() const = 0;
    // Which of OnStart, OnFixedUpdate, OnUpdate and OnLateUpdate the type overrides
    // (LT_COMPONENT_TYPE works it out); all of them for a type that does not say.
    virtual unsigned FrameCallbacks() const { return kCallsAll; }
    virtual void Fields(FieldVisitor&) {}
    virtual void Operations(OperationList&) {}
    // The calls this control makes when used (buttons and other wired controls).
    virtual std::vector<WiredCall> Wiring() const { return {}; }
    // Checks what the level file gave it, once the whole level is built (a control's
    // operation names, say); throws std::runtime_error saying what is wrong.
    virtual void Validate() const {}

    // Called once, at the object's first activation (at load for objects active then).
    virtual void OnCreate() {}
    // Called once, at the start of the first frame in which the component is enabled and
    // its object active, before any other per-frame or per-step callback of it.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
    // Trigger callbacks reach disabled components too. `other` is the other collider.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerLeave(Collider& /*other*/) {}
    // Called when the object is removed (or its level unloaded).
    virtual void OnRemove() {}

    // Starts a timed sequence owned by this component; it runs to its first wait at once.
    // Sequences end when the object is removed or deactivated.
    void StartSequence(Sequence sequence);
    void StopAllSequences();

    bool started = false;
    bool created = false;
    // What the UI takes this component for (rect, canvas, control…), worked out on first
    // use: the UI asks it of every component every frame.
    mutable unsigned uiKind = kUnknownUiKind;
    static constexpr unsigned kUnknownUiKind = ~0u;

private:
    friend class GameObject;
    friend class Scene;
    GameObject* object_ = nullptr;
};

}  // namespace lt

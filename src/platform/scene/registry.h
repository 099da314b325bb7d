#pragma once
// Component types by name, as the level files name them. Nothing registers itself: each
// subsystem has one function (its register.cpp) that adds its types, and main calls them
// all before the first level loads, so the list of what can appear in a level is code
// one can read.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/scene/component.h"

namespace lt {

// Two types registered under one name: the level files could not tell them apart.
struct DuplicateComponentType : std::logic_error {
    using std::logic_error::logic_error;
};

class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();
    static ComponentRegistry& Instance();  // the game's, filled by the registration functions
    // Throws DuplicateComponentType when the name is taken.
    void Register(const char* name, Factory factory);
    template <class T>
    void Add() {
        Register(T::kTypeName, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }
    std::unique_ptr<Component> Create(std::string_view name) const;
    bool Has(std::string_view name) const { return factories_.find(name) != factories_.end(); }
    const std::map<std::string, Factory, std::less<>>& All() const { return factories_; }

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

// The platform's own components (colliders, lights, the UI toolkit ...).
void RegisterPlatformComponents(ComponentRegistry& registry);

}  // namespace lt

namespace lt {
// A callback the type does not override is still Component's own: its member pointer
// has Component's type.
template <class Start, class Fixed, class Update, class Late>
constexpr unsigned FrameCallbacksOf() {
    using Empty = void (Component::*)();
    return (std::is_same_v<Start, Empty> ? 0u : kCallsStart) | (std::is_same_v<Fixed, Empty> ? 0u : kCallsFixedUpdate) |
           (std::is_same_v<Update, Empty> ? 0u : kCallsUpdate) | (std::is_same_v<Late, Empty> ? 0u : kCallsLateUpdate);
}
}  // namespace lt

// Declares the type name inside a component class, and which frame callbacks it has.
#define LT_COMPONENT_TYPE(Type)                                                                        \
    static constexpr const char* kTypeName = #Type;                                                    \
    const char* TypeName() const override { return kTypeName; }                                        \
    unsigned FrameCallbacks() const override {                                                         \
        return ::lt::FrameCallbacksOf<decltype(&Type::OnStart), decltype(&Type::OnFixedUpdate),       \
                                      decltype(&Type::OnUpdate), decltype(&Type::OnLateUpdate)>();     \
    }

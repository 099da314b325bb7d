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

// Declares the type name inside a component class.
#define LT_COMPONENT_TYPE(Type)                          \
    static constexpr const char* kTypeName = #Type;      \
    const char* TypeName() const override { return kTypeName; }

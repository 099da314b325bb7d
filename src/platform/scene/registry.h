#pragma once
// Component types by name, as the level files name them. Each component type registers
// itself once with LT_COMPONENT(Type) in its source file.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace lt {

class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();
    static ComponentRegistry& Instance();  // filled before main by the registrations
    void Register(const char* name, Factory factory) { factories_[name] = factory; }
    std::unique_ptr<Component> Create(std::string_view name) const;
    bool Has(std::string_view name) const { return factories_.find(std::string(name)) != factories_.end(); }
    const std::map<std::string, Factory, std::less<>>& All() const { return factories_; }

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

template <class T>
struct ComponentRegistration {
    ComponentRegistration() {
        ComponentRegistry::Instance().Register(T::kTypeName, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }
};

}  // namespace lt

// Declares the type name inside a component class.
#define LT_COMPONENT_TYPE(Type)                          \
    static constexpr const char* kTypeName = #Type;      \
    const char* TypeName() const override { return kTypeName; }

// Registers a component type with the level loader; put it in the type's source file.
#define LT_REGISTER_COMPONENT(Type) \
    static const ::lt::ComponentRegistration<Type> ltRegistration_##Type;

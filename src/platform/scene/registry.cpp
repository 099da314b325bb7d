/*
 * Maps component type names to factories, so that components can be made from a name alone.
 */
#include "platform/scene/registry.h"

namespace lt {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Register(const char* name, Factory factory) {
    // emplace keeps the first factory when the name is taken, and the throw reports the second.
    if (!factories_.emplace(name, factory).second)
        throw DuplicateComponentType(std::string("component type \"") + name + "\" is registered twice");
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    auto it = factories_.find(name);
    if (it == factories_.end()) return nullptr;
    return it->second();
}

}  // namespace lt

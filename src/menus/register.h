#pragma once
// The menus components, registered by name for the level files; main calls this once.
namespace lt {
class ComponentRegistry;
void RegisterMenusComponents(ComponentRegistry& registry);
}  // namespace lt

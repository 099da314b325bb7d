#pragma once
// The world components, registered by name for the level files; main calls this once.
namespace lt {
class ComponentRegistry;
void RegisterWorldComponents(ComponentRegistry& registry);
}  // namespace lt

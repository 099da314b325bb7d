#pragma once
// The console components, registered by name for the level files; main calls this once.
namespace lt {
class ComponentRegistry;
void RegisterConsoleComponents(ComponentRegistry& registry);
}  // namespace lt

#pragma once
// The hero components, registered by name for the level files; main calls this once.
namespace lt {
class ComponentRegistry;
void RegisterHeroComponents(ComponentRegistry& registry);
}  // namespace lt

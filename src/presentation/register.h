#pragma once
// The presentation components, registered by name for the level files; main calls this once.
namespace lt {
class ComponentRegistry;
void RegisterPresentationComponents(ComponentRegistry& registry);
}  // namespace lt

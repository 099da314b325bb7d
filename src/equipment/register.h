#pragma once
// The equipment components, registered by name for the level files; main calls this once.
namespace lt {
class ComponentRegistry;
void RegisterEquipmentComponents(ComponentRegistry& registry);
}  // namespace lt

#pragma once
// The ads components, registered by name for the level files; main calls this once.
namespace lt {
class ComponentRegistry;
void RegisterAdsComponents(ComponentRegistry& registry);
}  // namespace lt

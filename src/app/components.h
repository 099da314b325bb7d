#pragma once
// Every component type a level file may name: the platform's, then each subsystem's in
// module order. main, the tests and the benchmarks call it once before anything loads.
namespace lt {
class ComponentRegistry;
void RegisterGameComponents(ComponentRegistry& registry);
}  // namespace lt

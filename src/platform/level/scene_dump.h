#pragma once
// The scene as JSON, for tests and bug reports: the level index; every object's path,
// name, tag, layer, own and hierarchy active state, world position and Euler angles;
// every component's type and fields (links as the linked object's path); and for every
// wired control the operations it calls.
#include <nlohmann/json.hpp>
#include <string>

#include "platform/scene/scene.h"

namespace lt {

nlohmann::json DumpScene(const Scene& scene, int levelIndex);
nlohmann::json FieldToJson(const FieldRef& field);
// Writes the dump to a file; throws std::runtime_error naming the file when it cannot.
void WriteSceneDump(const Scene& scene, int levelIndex, const std::string& path);

}  // namespace lt

#pragma once
// Paths named by level files stay inside the game's folders: an include under the level
// folder, a mesh, texture, sprite or sound under assets/.
#include <optional>
#include <string>
#include <string_view>

namespace lt {

// `relative` under `root` with "." and ".." worked out, or nullopt when it is absolute,
// holds a NUL byte, or climbs out of `root`.
std::optional<std::string> PathInside(const std::string& root, std::string_view relative);

}  // namespace lt

#pragma once
// The world's test levels: an object list and a template list on the shared level host,
// each frame one fixed step long.
#include <cstdint>
#include <string>

#include "support/level_host.h"

namespace lt::test::world {

inline constexpr float kStep = 0.02f;

inline LevelHost WorldLevel(const std::string& objects, const std::string& templates = "", std::uint64_t seed = 1) {
    return LevelHost(LevelText(objects, templates), {.seed = seed, .frame = kStep});
}

}  // namespace lt::test::world

#pragma once
// A headless engine with a level given as JSON text, for tests of the loop itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/level/level_loader.h"
#include "platform/loop/engine.h"

namespace lt::test {

inline std::unique_ptr<Engine> MakeEngine(std::uint64_t seed = 1) {
    EngineDef def;
    def.seed = seed;
    def.echoLog = false;
    return std::make_unique<Engine>(std::move(def));
}

// Loads `json` as the level and starts it.
inline void LoadJson(Engine& e, const std::string& json) {
    e.SetScene(LoadLevelText(json, "test.json", e.services));
}

inline std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (auto& l : lines) s += l + "\n";
    return s;
}

}  // namespace lt::test

#pragma once
// A small game level: the shared hero scene with the hand equipment on the hero (who is
// moved by the tests, so no controller of his own turns him: the death handler stops a
// stand-in), its display, the death handler, the darkness scare and a charging point, run
// headless through the whole engine (physics and UI included). Tests change tuned fields after loading, before the first frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "equipment/inventure.h"
#include "support/hero_scene.h"
#include "support/level_host.h"

namespace lt::test::equip {

// Colours of the battery display in this level.
inline constexpr Color kDraining{0.8f, 0.8f, 0.8f, 1};
inline constexpr Color kEmpty{0.9f, 0.1f, 0.1f, 1};
inline constexpr Color kCharging{0.2f, 0.9f, 0.3f, 1};

inline const std::string kEquipmentLevel = HeroScene({.position = "[0, 1, 0]", .movement = false, .state = false, .equipment = true,
    .deathHandler = "Controller", .darkScare = "DarkScare", .charger = "Charger", .objects = R"(
  {"name": "Crowbar", "layer": 11, "components": [{"type": "Lom", "vactr": [0.2, -0.1, 0.3], "povrt": [0, 90, 45]}]},
  {"name": "DarkScare", "components": [
     {"type": "ScremDark", "pl": "Player", "scr": "DarkScare/Figure", "min": 1, "max": 3,
      "vanish": 2, "vanish2": 30, "dist": 4}],
   "children": [{"name": "Figure", "active": false}]},
  {"name": "Charger", "position": [10, 1, 0],
   "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
                  {"type": "BaterDD", "tr": "Cell", "po": "Charger/Socket", "rb": "Cell"}],
   "children": [{"name": "Socket", "position": [0, 0.5, 0], "rotation": [0, 45, 0]}]},
  {"name": "Cell", "position": [10, 3, 4],
   "components": [{"type": "RigidBody"}, {"type": "BoxCollider", "size": [0.2, 0.3, 0.2]}]},
  {"name": "Controller", "components": [
     {"type": "GameOver", "Player": "Player", "Smert": "Canvas/Death", "plc": "Body", "inv": "Player",
      "pl": "Controller", "adN": "Canvas/Death/Noclip", "gdN": "Canvas/Death/NoclipOn",
      "adL": "Canvas/Death/Light", "gdL": "Canvas/Death/LightOn"},
     {"type": "Plezz", "ot": 100, "dov": 200}]},
  {"name": "Body", "components": [{"type": "PlayerMoveController"}]})",
    .canvas = R"(
     {"name": "Death", "active": false, "children": [
        {"name": "Noclip"}, {"name": "NoclipOn"}, {"name": "Light"}, {"name": "LightOn"}]})"});

// The level above on the shared host; `dataDir` keeps the store on disk (for read-back
// across runs), empty keeps it in memory.
inline LevelHost EquipmentLevel(std::string dataDir = "", std::uint64_t seed = 1) {
    return LevelHost(kEquipmentLevel, {.seed = seed, .dataDir = std::move(dataDir)});
}
inline Inventure& Inv(LevelHost& lv) { return lv.Get<Inventure>("Player"); }

inline ::testing::AssertionResult SameColour(Color a, Color b) {
    if (std::fabs(a.r - b.r) < 1e-5f && std::fabs(a.g - b.g) < 1e-5f && std::fabs(a.b - b.b) < 1e-5f &&
        std::fabs(a.a - b.a) < 1e-5f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.r << ", " << a.g << ", " << a.b << ", " << a.a << ") is not ("
                                         << b.r << ", " << b.g << ", " << b.b << ", " << b.a << ")";
}

}  // namespace lt::test::equip

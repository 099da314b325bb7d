#pragma once
// A small game level with the hand equipment on the hero, its display, the death handler,
// the darkness scare and a charging point, run headless through the whole engine (physics
// and UI included). Tests change tuned fields after loading, before the first frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "equipment/inventure.h"
#include "support/level_host.h"

namespace lt::test::equip {

// Colours of the battery display in this level.
inline constexpr Color kDraining{0.8f, 0.8f, 0.8f, 1};
inline constexpr Color kEmpty{0.9f, 0.1f, 0.1f, 1};
inline constexpr Color kCharging{0.2f, 0.9f, 0.3f, 1};

inline const char* const kEquipmentLevel = R"({"objects": [
  {"name": "Hero", "tag": "Player", "position": [0, 1, 0],
   "components": [
     {"type": "RigidBody", "useGravity": false, "freezeRotationX": true, "freezeRotationY": true, "freezeRotationZ": true},
     {"type": "CapsuleCollider", "radius": 0.4, "height": 1.8},
     {"type": "Inventure", "Hp": "Canvas/Health", "gmo": "Controller", "Fonar": "HandFlashlight",
      "Lom": "HandCrowbar", "arm": "Hero/Arm", "plauer": "Hero/CrowbarPoint",
      "FonarObj": "HandFlashlight/Model", "LomObj": "HandCrowbar/Model",
      "Invet": "Canvas/Panel", "InvetButon": "Canvas/PanelButton",
      "IconF1": "Canvas/FlashlightButton/Off", "IconF2": "Canvas/FlashlightButton/On",
      "IconL1": "Canvas/CrowbarButton/Off", "IconL2": "Canvas/CrowbarButton/On",
      "InvLom": "Canvas/Panel/Crowbar", "InvFonr": "Canvas/Panel/Flashlight",
      "Compas": "Canvas/Panel/Compass", "InvBack": "Canvas/Panel/Back",
      "CompasOpen": "Canvas/Panel/CompassButton", "Speed": 40,
      "fn": "HandFlashlight/Model/Beam", "lm": "HandFlashlight/Glow",
      "Lg": "Canvas/Battery", "polos": "Canvas/Battery/Bar", "PlasBeter": 20,
      "cl1": [0.8, 0.8, 0.8, 1], "cl2": [0.9, 0.1, 0.1, 1], "cl3": [0.2, 0.9, 0.3, 1],
      "LightObject": "HandFlashlight/Model/Beam", "scrD": "DarkScare"}],
   "children": [
     {"name": "Arm", "position": [0.3, 0.5, 0.4], "rotation": [10, 20, 0]},
     {"name": "CrowbarPoint", "position": [-0.3, 0.4, 0.5]}]},
  {"name": "HandFlashlight", "children": [
     {"name": "Model", "active": false, "children": [
        {"name": "Beam", "components": [{"type": "Light", "kind": "Spot", "intensity": 1.5, "range": 14}]}]},
     {"name": "Glow", "components": [{"type": "Light", "intensity": 0.8, "range": 3}]}]},
  {"name": "HandCrowbar", "position": [5, 0, 5], "children": [{"name": "Model", "active": false}]},
  {"name": "Crowbar", "layer": 11, "components": [{"type": "Lom", "vactr": [0.2, -0.1, 0.3], "povrt": [0, 90, 45]}]},
  {"name": "DarkScare", "components": [
     {"type": "ScremDark", "pl": "Hero", "scr": "DarkScare/Figure", "min": 1, "max": 3,
      "vanish": 2, "vanish2": 30, "dist": 4}],
   "children": [{"name": "Figure", "active": false}]},
  {"name": "Charger", "position": [10, 1, 0],
   "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
                  {"type": "BaterDD", "tr": "Cell", "po": "Charger/Socket", "rb": "Cell"}],
   "children": [{"name": "Socket", "position": [0, 0.5, 0], "rotation": [0, 45, 0]}]},
  {"name": "Cell", "position": [10, 3, 4],
   "components": [{"type": "RigidBody"}, {"type": "BoxCollider", "size": [0.2, 0.3, 0.2]}]},
  {"name": "Goal", "position": [0, 1, 20]},
  {"name": "Pust"},
  {"name": "Controller", "components": [
     {"type": "GameOver", "Player": "Hero", "Smert": "Canvas/Death", "plc": "Body", "inv": "Hero",
      "pl": "Controller", "adN": "Canvas/Death/Noclip", "gdN": "Canvas/Death/NoclipOn",
      "adL": "Canvas/Death/Light", "gdL": "Canvas/Death/LightOn"},
     {"type": "Plezz", "ot": 100, "dov": 200}]},
  {"name": "Body", "components": [{"type": "PlayerMoveController"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
     {"name": "Health", "components": [{"type": "Image", "kind": "filled"}]},
     {"name": "Battery", "components": [{"type": "Image"}], "children": [
        {"name": "Bar", "components": [{"type": "Image", "kind": "filled"}]}]},
     {"name": "FlashlightButton", "components": [{"type": "Image"}, {"type": "Button", "onClick": ["Hero:Inventure.Item1"]}],
      "children": [{"name": "Off"}, {"name": "On", "active": false}]},
     {"name": "CrowbarButton", "components": [{"type": "Image"}, {"type": "Button", "onClick": ["Hero:Inventure.Item2"]}],
      "children": [{"name": "Off"}, {"name": "On", "active": false}]},
     {"name": "PanelButton", "components": [{"type": "Image"}, {"type": "Button", "onClick": ["Hero:Inventure.Open"]}]},
     {"name": "Panel", "active": false, "children": [
        {"name": "Back"}, {"name": "Crowbar"}, {"name": "Flashlight"},
        {"name": "CompassButton", "components": [{"type": "Image"}, {"type": "Button", "onClick": ["Hero:Inventure.OpenCompas"]}]},
        {"name": "Compass", "active": false, "components": [
           {"type": "Compas", "Electro": "Charger", "Player": "Hero", "Target": "Goal", "Pust": "Pust",
            "Compas1": "Canvas/Panel/Compass/Needle1", "Compas2": "Canvas/Panel/Compass/Needle2", "inv": "Hero"}],
         "children": [{"name": "Needle1"}, {"name": "Needle2"}]}]},
     {"name": "Lig1", "components": [{"type": "Image"}, {"type": "Button", "onClick": ["Hero:Inventure.Lig1"]}]},
     {"name": "Lig2", "components": [{"type": "Image"}, {"type": "Button", "onClick": ["Hero:Inventure.Lig2"]}]},
     {"name": "Lig3", "components": [{"type": "Image"}, {"type": "Button", "onClick": ["Hero:Inventure.Lig3"]}]},
     {"name": "Lig4", "components": [{"type": "Image"}, {"type": "Button", "onClick": ["Hero:Inventure.Lig4"]}]},
     {"name": "Death", "active": false, "children": [
        {"name": "Noclip"}, {"name": "NoclipOn"}, {"name": "Light"}, {"name": "LightOn"}]}]}
]})";

// The level above on the shared host; `dataDir` keeps the store on disk (for read-back
// across runs), empty keeps it in memory.
inline LevelHost EquipmentLevel(std::string dataDir = "", std::uint64_t seed = 1) {
    return LevelHost(kEquipmentLevel, {.seed = seed, .dataDir = std::move(dataDir)});
}
inline Inventure& Inv(LevelHost& lv) { return lv.Get<Inventure>("Hero"); }

inline ::testing::AssertionResult SameColour(Color a, Color b) {
    if (std::fabs(a.r - b.r) < 1e-5f && std::fabs(a.g - b.g) < 1e-5f && std::fabs(a.b - b.b) < 1e-5f &&
        std::fabs(a.a - b.a) < 1e-5f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.r << ", " << a.g << ", " << a.b << ", " << a.a << ") is not ("
                                         << b.r << ", " << b.g << ", " << b.b << ", " << b.a << ")";
}

}  // namespace lt::test::equip

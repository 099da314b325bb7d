#pragma once
// A small game level for the death, second-chance and rating-prompt tests, run through the
// real loop with every module: the hero on a floor, a deadly pit beside him with its
// parking platform, a crate that falls through the pit at once, a respawn point, the
// death handler, and on the canvas the death screen, the noclip and lighting offers and
// the rating prompt.
#include <gtest/gtest.h>

#include <string>

#include "equipment/inventure.h"
#include "hero/game_over.h"
#include "hero/player_move_controller.h"
#include "platform/services/simulated_video_adverts.h"
#include "platform/store/store.h"
#include "presentation/plezz.h"
#include "support/hero_scene.h"
#include "support/level_host.h"

namespace lt::test {

inline const std::string kDeathLevel = HeroScene({.position = "[0, 1, 0]", .state = false, .equipment = true,
    .deathHandler = "Death", .objects = R"(
  {"name": "Pit", "position": [8, -4, 0], "components": [
    {"type": "BoxCollider", "isTrigger": true, "size": [3, 2, 3]},
    {"type": "DiedColider", "gm": "Death", "Player": "Player", "plat": "Parking/Spot", "rb": "Player"}]},
  {"name": "Crate", "position": [8, -1, 0], "components": [
    {"type": "RigidBody", "mass": 5}, {"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}]},
  {"name": "Parking", "position": [0, -9, 0], "components": [{"type": "BoxCollider", "size": [4, 1, 4]}],
   "children": [{"name": "Spot", "position": [0, 1.5, 0]}]},
  {"name": "Respawn", "position": [-6, 1, 2]},
  {"name": "Death", "components": [{"type": "GameOver", "trResp": "Respawn", "Player": "Player",
    "Smert": "Canvas/DeathScreen", "plc": "Player", "inv": "Player", "pl": "Canvas/Rating",
    "adN": "Canvas/NoclipOffer", "gdN": "Canvas/NoclipControl", "adL": "Canvas/LightOffer", "gdL": "Canvas/LightControl"}]})",
    .canvas = R"(
    {"name": "DeathScreen", "active": false, "components": [{"type": "Rect"}, {"type": "Image"}], "children": [
      {"name": "NewGame", "components": [{"type": "Rect"}, {"type": "Image"},
        {"type": "Button", "onClick": ["Death:GameOver.NewGame"]}]},
      {"name": "SecondChance", "components": [{"type": "Rect"}, {"type": "Image"},
        {"type": "Button", "onClick": ["Death:GameOver.R0", "Death:GameOver.ShowAds"]}]}]},
    {"name": "NoclipOffer", "components": [{"type": "Rect"}, {"type": "Image"},
      {"type": "Button", "onClick": ["Death:GameOver.R1", "Death:GameOver.ShowAds"]}]},
    {"name": "NoclipControl", "components": [{"type": "Rect"}]},
    {"name": "LightOffer", "components": [{"type": "Rect"}, {"type": "Image"},
      {"type": "Button", "onClick": ["Death:GameOver.R2", "Death:GameOver.ShowAds"]}]},
    {"name": "LightControl", "components": [{"type": "Rect"}]},
    {"name": "Rating", "components": [{"type": "Plezz", "lang": ["Canvas/Rating/Prompt/Question",
        "Canvas/Rating/Prompt/Rate/Text", "Canvas/Rating/Prompt/Later/Text", "Canvas/Rating/Prompt/Never/Text"],
       "speed": 1, "ot": 100, "dov": 200, "Thi": "Canvas/Rating/Prompt"}], "children": [
      {"name": "Prompt", "active": false, "components": [{"type": "Rect"}, {"type": "Image"}], "children": [
        {"name": "Question", "components": [{"type": "Rect"}, {"type": "Text", "text": "?"}]},
        {"name": "Rate", "components": [{"type": "Rect"}, {"type": "Button", "onClick": ["Canvas/Rating:Plezz.Ocenit"]}],
         "children": [{"name": "Text", "components": [{"type": "Rect"}, {"type": "Text"}]}]},
        {"name": "Later", "components": [{"type": "Rect"}, {"type": "Button", "onClick": ["Canvas/Rating:Plezz.Pothe"]}],
         "children": [{"name": "Text", "components": [{"type": "Rect"}, {"type": "Text"}]}]},
        {"name": "Never", "components": [{"type": "Rect"}, {"type": "Button", "onClick": ["Canvas/Rating:Plezz.Never"]}],
         "children": [{"name": "Text", "components": [{"type": "Rect"}, {"type": "Text"}]}]}]}]})"});

// The level above (or another) on the shared host, taken for level 1.
inline void LoadDeathLevel(LevelHost& rig, const std::string& json = kDeathLevel) { rig.LoadText(json, 1); }
// Past the video service's loading, so its placements are ready.
inline void SettleDeathLevel(LevelHost& rig) {
    LoadDeathLevel(rig);
    rig.Seconds(1.2);
}

inline GameOver& DeathHandler(LevelHost& rig) { return rig.Get<GameOver>("Death"); }
inline Inventure& HandEquipment(LevelHost& rig) { return rig.Get<Inventure>("Player"); }
inline PlayerMoveController& Movement(LevelHost& rig) { return rig.Get<PlayerMoveController>("Player"); }
inline Plezz& RatingPrompt(LevelHost& rig) { return rig.Get<Plezz>("Canvas/Rating"); }
inline Vec3 HeroAt(LevelHost& rig) { return rig.Find("Player").transform.Position(); }

}  // namespace lt::test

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
#include "support/level_host.h"

namespace lt::test {

inline constexpr const char* kDeathLevel = R"({"objects": [
  {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
  {"name": "Hero", "tag": "Player", "position": [0, 1, 0], "components": [
    {"type": "RigidBody", "mass": 70, "freezeRotationX": true, "freezeRotationY": true, "freezeRotationZ": true},
    {"type": "CapsuleCollider", "radius": 0.3, "height": 1.73},
    {"type": "PlayerMoveController", "leftController": "Canvas/Walk", "rightController": "Canvas/Look",
     "speedMovements": 4.5, "Cam": "Hero/Camera", "vzr": "Hero"},
    {"type": "Inventure", "Hp": "Canvas/Health", "gmo": "Death"},
    {"type": "Vozvrat"}],
   "children": [{"name": "Camera", "position": [0, 0.611, 0], "components": [
     {"type": "RigidBody", "isKinematic": true, "useGravity": false}, {"type": "Camera"}]}]},
  {"name": "Pit", "position": [8, -4, 0], "components": [
    {"type": "BoxCollider", "isTrigger": true, "size": [3, 2, 3]},
    {"type": "DiedColider", "gm": "Death", "Player": "Hero", "plat": "Parking/Spot", "rb": "Hero"}]},
  {"name": "Crate", "position": [8, -1, 0], "components": [
    {"type": "RigidBody", "mass": 5}, {"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}]},
  {"name": "Parking", "position": [0, -9, 0], "components": [{"type": "BoxCollider", "size": [4, 1, 4]}],
   "children": [{"name": "Spot", "position": [0, 1.5, 0]}]},
  {"name": "Respawn", "position": [-6, 1, 2]},
  {"name": "Death", "components": [{"type": "GameOver", "trResp": "Respawn", "Player": "Hero",
    "Smert": "Canvas/DeathScreen", "plc": "Hero", "inv": "Hero", "pl": "Canvas/Rating",
    "adN": "Canvas/NoclipOffer", "gdN": "Canvas/NoclipControl", "adL": "Canvas/LightOffer", "gdL": "Canvas/LightControl"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Walk", "components": [{"type": "Rect"}, {"type": "Joystick", "side": "left"}]},
    {"name": "Look", "components": [{"type": "Rect"}, {"type": "Joystick", "side": "right"}]},
    {"name": "Health", "components": [{"type": "Rect"}, {"type": "Image"}]},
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
         "children": [{"name": "Text", "components": [{"type": "Rect"}, {"type": "Text"}]}]}]}]}]}
]})";

// The level above (or another) on the shared host, taken for level 1.
inline void LoadDeathLevel(LevelHost& rig, const std::string& json = kDeathLevel) { rig.LoadText(json, 1); }
// Past the video service's loading, so its placements are ready.
inline void SettleDeathLevel(LevelHost& rig) {
    LoadDeathLevel(rig);
    rig.Seconds(1.2);
}

inline GameOver& DeathHandler(LevelHost& rig) { return rig.Get<GameOver>("Death"); }
inline Inventure& HandEquipment(LevelHost& rig) { return rig.Get<Inventure>("Hero"); }
inline PlayerMoveController& Movement(LevelHost& rig) { return rig.Get<PlayerMoveController>("Hero"); }
inline Plezz& RatingPrompt(LevelHost& rig) { return rig.Get<Plezz>("Canvas/Rating"); }
inline Vec3 HeroAt(LevelHost& rig) { return rig.Find("Hero").transform.Position(); }

}  // namespace lt::test

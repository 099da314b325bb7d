#pragma once
// A small level for the hero's tests, run headless through the real loop (physics, UI):
// a floor, the hero's body with its camera, hand and head anchors, the four items floating
// out of the way on the item layer, one trigger of every zone kind far apart, and the
// screen the hero's components link to.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "hero/docher_invent.h"
#include "hero/player_move_controller.h"
#include "persistence/keys.h"
#include "platform/physics/rigid_body.h"
#include "platform/store/store.h"
#include "support/level_host.h"

namespace lt::test {

inline const char* const kHeroLevel = R"({"objects": [
 {"name": "Floor", "position": [0, -0.5, 0], "scale": [400, 1, 400], "components": [{"type": "BoxCollider"}]},
 {"name": "Items", "children": [
  {"name": "Lom", "layer": 10, "position": [50, 1.5, 0], "components": [
    {"type": "RigidBody", "useGravity": false}, {"type": "CapsuleCollider", "radius": 0.06, "height": 0.9, "direction": "Z"}]},
  {"name": "Fonar", "layer": 10, "position": [52, 1.5, 0], "scale": [0.07, 0.07, 0.26], "components": [
    {"type": "RigidBody", "useGravity": false}, {"type": "MeshCollider", "mesh": "box", "convex": true}]},
  {"name": "Vodka", "layer": 10, "position": [54, 1.5, 0], "scale": [0.08, 0.14, 0.08], "components": [
    {"type": "RigidBody", "useGravity": false}, {"type": "MeshCollider", "mesh": "cylinder", "convex": true}]},
  {"name": "skotch", "layer": 10, "position": [56, 1.5, 0], "scale": [0.12, 0.03, 0.12], "components": [
    {"type": "RigidBody", "useGravity": false}, {"type": "MeshCollider", "mesh": "cylinder", "convex": true}]},
  {"name": "Crate", "layer": 10, "position": [58, 1.5, 0], "components": [{"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}]}]},
 {"name": "Zones", "children": [
  {"name": "Ears", "position": [-40, 0.1, 0], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 0.2, 4]}]},
  {"name": "Amo", "position": [-40, 1, 20], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3]}]},
  {"name": "Bum-6.5", "position": [-40, 1, 40], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3]}]},
  {"name": "HAHA", "position": [-40, 1, 60], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3]}]},
  {"name": "Damag1", "position": [-40, 1, 80], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3]}]},
  {"name": "Damag2", "position": [-40, 1, 100], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3]}]},
  {"name": "HepZone", "position": [-40, 1, 120], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3]}]}]},
 {"name": "FullLight", "active": false},
 {"name": "Player", "tag": "Player", "position": [0, 0.865, 0], "components": [
   {"type": "RigidBody", "mass": 70, "freezeRotationX": true, "freezeRotationY": true, "freezeRotationZ": true},
   {"type": "CapsuleCollider", "radius": 0.35, "height": 1.73},
   {"type": "Vozvrat"},
   {"type": "PlayerMoveController", "leftController": "Canvas/LeftStick", "rightController": "Canvas/RightStick",
    "speedMovements": 4.5, "Cam": "Player/Camera", "SpedNoclip": 9, "vzr": "Player", "nocLig": "FullLight",
    "herovInvent": "Player", "JumpButtn": "JumpButtonTemplate", "CtrlButtn": "JumpButtonTemplate", "Canv": "Canvas",
    "Red": "Player/Camera/Blood", "eslH": true, "AdnimMod": "Canvas/AdminPanel", "AdminFon": "Canvas/AdminBackdrop",
    "butnNc": "Canvas/NoclipOn", "butnNcOff": "Canvas/NoclipOff", "butnLg": "Canvas/LightOn", "butnLgOff": "Canvas/LightOff"},
   {"type": "DocherInvent", "Hp": "Canvas/Health",
    "item": ["Canvas/Inventory/Slot0", "Canvas/Inventory/Slot1", "Canvas/Inventory/Slot2",
             "Canvas/Inventory/Slot3", "Canvas/Inventory/Slot4", "Canvas/Inventory/Slot5"],
    "GlavItem": "Canvas/Inventory/Chosen", "OposItem": "Canvas/Inventory/Name",
    "icon": ["icons/empty.png", "icons/flashlight.png", "icons/crowbar.png", "icons/bottle.png", "icons/tape.png"],
    "camer": "Player/Camera", "mask": 1024, "Arm": "Player/Camera/Arm", "SpawnArm": "Player/SpawnArm",
    "HedD": "Player/Camera/HedD", "inve": "Canvas/Inventory",
    "itemSave": ["Items/Lom", "Items/Fonar", "Items/Vodka", "Items/skotch"],
    "PlayerGame": "Player", "InfObj": "Canvas/Info", "Heps": 100}],
  "children": [
   {"name": "Camera", "position": [0, 0.611, 0], "components": [
     {"type": "Camera", "nearClip": 0.01}, {"type": "RigidBody", "isKinematic": true, "useGravity": false}],
    "children": [{"name": "Arm", "position": [0.3, -0.3, 0.5]}, {"name": "HedD", "position": [0.1, 0.05, 0.1]},
                 {"name": "Blood", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}]},
   {"name": "SpawnArm", "position": [0, 0.3, 0.85]}]},
 {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "LeftStick", "components": [{"type": "Rect", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [200, 200],
     "sizeDelta": [260, 260]}, {"type": "Image"}, {"type": "Joystick", "side": "left"}]},
  {"name": "RightStick", "components": [{"type": "Rect", "anchorMin": [1, 0], "anchorMax": [1, 0], "anchoredPosition": [-200, 200],
     "sizeDelta": [260, 260]}, {"type": "Image"}, {"type": "Joystick", "side": "right"}]},
  {"name": "Health", "components": [{"type": "Rect"}, {"type": "Image", "kind": "filled"}]},
  {"name": "Inventory", "active": false, "components": [{"type": "Rect"}], "children": [
   {"name": "Slot0", "components": [{"type": "Rect"}, {"type": "Image"}]},
   {"name": "Slot1", "components": [{"type": "Rect"}, {"type": "Image"}]},
   {"name": "Slot2", "components": [{"type": "Rect"}, {"type": "Image"}]},
   {"name": "Slot3", "components": [{"type": "Rect"}, {"type": "Image"}]},
   {"name": "Slot4", "components": [{"type": "Rect"}, {"type": "Image"}]},
   {"name": "Slot5", "components": [{"type": "Rect"}, {"type": "Image"}]},
   {"name": "Chosen", "components": [{"type": "Rect"}, {"type": "Image"}]},
   {"name": "Name", "components": [{"type": "Rect"}, {"type": "Text", "text": "as the level gives it"}]}]},
  {"name": "Info", "active": false, "components": [{"type": "Rect"}]},
  {"name": "NoclipOn", "components": [{"type": "Rect"}]},
  {"name": "NoclipOff", "active": false, "components": [{"type": "Rect"}]},
  {"name": "LightOn", "components": [{"type": "Rect"}]},
  {"name": "LightOff", "active": false, "components": [{"type": "Rect"}]},
  {"name": "AdminPanel", "active": false, "components": [{"type": "Rect"}]},
  {"name": "AdminBackdrop", "active": false, "components": [{"type": "Rect"}]}]}],
 "templates": [
  {"name": "JumpButtonTemplate", "components": [{"type": "Rect", "anchorMin": [0.5, 0.1], "anchorMax": [0.6, 0.25],
     "anchoredPosition": [30, 40], "sizeDelta": [120, 120]}, {"type": "Image"}, {"type": "Button"}]}]})";

// The level above on the shared host; each case of a test starts it afresh.
class HeroLevel : public ::testing::Test, public LevelHost {
protected:
    // Loads the level after `prepare` has set up a fresh store (language, slot request...).
    void Start(const std::function<void(Store&)>& prepare = {}) {
        ResetStore();
        if (prepare) prepare(GetStore());
        LoadText(kHeroLevel);
        Frames(1);
    }

    // The four items wherever they are now (they change parents), through the hero state.
    GameObject& Item(const std::string& name) {
        for (std::size_t i = 0; i < 4; ++i)
            if (name == keys::kItemNames[i]) return *State().itemSave[i];
        throw std::runtime_error("no item " + name);
    }
    GameObject& Hero() { return Find("Player"); }
    DocherInvent& State() { return *Hero().GetComponent<DocherInvent>(); }
    PlayerMoveController& Move() { return *Hero().GetComponent<PlayerMoveController>(); }
    RigidBody& Body() { return *Hero().GetComponent<RigidBody>(); }
    Transform& Arm() { return Find("Player/Camera/Arm").transform; }

    // Puts the hero (standing, at rest) at a point of the floor, or in the air.
    // The move the controller asked for last frame is replaced too, or the next physics step
    // would carry the body back.
    void PutHero(Vec3 position) {
        Hero().transform.SetPosition(position);
        Body().MovePosition(position);
        Body().SetVelocity({0, 0, 0});
    }
    // Points the pointer at the middle of the screen: the ray runs straight ahead of the eye.
    void PointAhead() { GetEngine().input.pointer = {640, 360}; }
    Vec3 Eye() { return Find("Player/Camera").transform.Position(); }
};

}  // namespace lt::test

#pragma once
// A small level for the hero's tests, run headless through the real loop (physics, UI):
// the shared hero scene with the four items floating out of the way, a wall, a crate on the
// item layer, and one trigger of every zone kind far apart.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "hero/docher_invent.h"
#include "hero/player_move_controller.h"
#include "persistence/keys.h"
#include "platform/physics/rigid_body.h"
#include "platform/store/store.h"
#include "support/hero_scene.h"
#include "support/level_host.h"

namespace lt::test {

inline const std::string kHeroLevel = HeroScene({.objects = R"(
 {"name": "Wall", "position": [20, 1.5, 3.1], "components": [{"type": "BoxCollider", "size": [20, 3, 0.2]}]},
 {"name": "Crate", "layer": 10, "position": [58, 1.5, 0], "components": [{"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}]},
 {"name": "Zones", "children": [
  {"name": "Ears", "position": [-40, 0.1, 0], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 0.2, 4]}]},
  {"name": "Amo", "position": [-40, 1, 20], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3]}]},
  {"name": "Bum-6.5", "position": [-40, 1, 40], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3]}]},
  {"name": "HAHA", "position": [-40, 1, 60], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3]}]},
  {"name": "Damag1", "position": [-40, 1, 80], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3]}]},
  {"name": "Damag2", "position": [-40, 1, 100], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3]}]},
  {"name": "HepZone", "position": [-40, 1, 120], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3]}]}]})"});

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

#pragma once
// The hero for the tests' small levels, built in one place so that every test meets the
// same one: his body (tag "Player", the game levels' mass and capsule), the camera with the
// hand, head and blood anchors, the spawn point of thrown items, the four items with the
// colliders they have in the game's levels, and the components a test asks for with the
// parts of the screen they link to. A test adds its own objects and screen parts.
#include <array>
#include <string>

namespace lt::test {

struct HeroSceneDef {
    std::string position = "[0, 0.865, 0]";  // standing on a floor at height 0
    bool movement = true;    // PlayerMoveController, the two sticks and the noclip and lighting toggles
    bool state = true;       // DocherInvent with its inventory screen
    bool equipment = false;  // Inventure with the hand's flashlight and crowbar, its display and the compass
    // Where the four items lie (2 m apart along x from here) and whether they float there,
    // out of the way, or fall as loose items do.
    std::array<float, 3> itemsAt{50, 1.5f, 0};
    bool floatingItems = true;
    // Links the hand equipment reaches outside the hero (object paths, or null).
    std::string deathHandler = "null";  // the GameOver object
    std::string darkScare = "null";     // the ScremDark object
    std::string charger = "null";       // the compass's charging point
    std::string objects;    // the test's own objects (a list's text, without brackets)
    std::string canvas;     // its own parts of the screen
    std::string templates;  // its own templates
};

// The level text: a floor, the hero, the items, the test's objects and one canvas.
std::string HeroScene(const HeroSceneDef& def = {});

}  // namespace lt::test

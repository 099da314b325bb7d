#pragma once
// Every fact about the carried items, one row each: the object's name in the level, its
// place in the slot record, the hero state's kind number (also the index of its picture in
// DocherInvent.icon), its name in the bag, the collider the hand turns into a trigger,
// whether it holds its own pose in the hand, and where a new game puts it. A new item is a
// new row (a saved one also spells its name in keys::kItemNames); the hand functions in
// hand.h and everything that picks up, throws, saves or loads read the row.
#include <optional>
#include <span>
#include <string_view>

#include "persistence/keys.h"
#include "platform/math/vec.h"
#include "texts/texts.h"

namespace lt {

// Layers: an item lying loose in the world, and one held by the hand.
inline constexpr int kLooseLayer = 10;
inline constexpr int kHeldLayer = 11;

enum class ItemCollider { Capsule, Mesh };

struct ItemFacts {
    const char* object;     // the object's name, as levels and the slot record spell it
    int record;             // place in the slot record, index of keys::kItemNames
    int kind;               // the hero state's number: 1 flashlight, 2 crowbar, 3 bottle, 4 tape
    TextId name;            // shown in the bag for the chosen slot
    ItemCollider collider;  // made a trigger while held
    bool posedByItself;     // holds its own pose in the hand (the crowbar: Lom), so a
                            // pick-up leaves its world pose and the hand turns it not
    bool startsInHand;      // a new game puts it in the hand
    std::optional<Vec3> startPlace;  // a new game puts it here, local to its parent
};

// In record order.
inline constexpr ItemFacts kItemTable[] = {
    {keys::kItemNames[0], 0, 2, Tx("item.Lom"), ItemCollider::Capsule, true, true, std::nullopt},
    {keys::kItemNames[1], 1, 1, Tx("item.Fonar"), ItemCollider::Mesh, false, true, std::nullopt},
    {keys::kItemNames[2], 2, 3, Tx("item.Vodka"), ItemCollider::Mesh, false, false, Vec3{-17.093f, -3.633f, 76.9f}},
    {keys::kItemNames[3], 3, 4, Tx("item.skotch"), ItemCollider::Mesh, false, false, std::nullopt},
};
inline constexpr int kItemCount = static_cast<int>(std::size(kItemTable));

// The rows the hand rules name.
inline constexpr const ItemFacts& kCrowbar = kItemTable[0];
inline constexpr const ItemFacts& kFlashlight = kItemTable[1];
inline constexpr const ItemFacts& kBottle = kItemTable[2];
inline constexpr const ItemFacts& kTape = kItemTable[3];

// The name the bag shows for an empty slot (kind 0).
inline constexpr TextId kEmptySlotName = Tx("item.none");

// The bag of level 2 numbers its three items its own way and names them in Russian only;
// the rest of what it needs (the collider) is the item's row above.
struct BagItem {
    const char* object;
    int id;            // 1 flashlight, 2 crowbar, 3 bottle (0 none, 4 thrown away)
    const char* shown; // the name the bag shows
};
inline constexpr BagItem kBagItems[] = {{keys::kItemNames[0], 2, "Урановый Лом"},
                                        {keys::kItemNames[1], 1, "Фонарь"},
                                        {keys::kItemNames[2], 3, "Вода 40"}};
inline constexpr const char* kBagEmptyName = "Нет Фото";

// The row of an object name or of a kind number; null for none.
const ItemFacts* ItemNamed(std::string_view object);
const ItemFacts* ItemOfKind(int kind);

}  // namespace lt

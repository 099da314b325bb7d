#pragma once
// One save slot as the store holds it: the hero's health, the level, his position and
// heading, and one block per carried item in record order (keys::kItemNames). Reading and
// writing know only the store; what the record means in a level is the hero state's.
#include <array>

#include "persistence/keys.h"
#include "platform/math/vec.h"

namespace lt {

class Store;

struct ItemRecord {
    // The item's flag: 0 in the hand, 1 lying loose with the pose below. An item on
    // neither layer writes nothing, and a flag of any other value restores nothing.
    enum Place { Held, Loose, Other } place = Other;
    Vec3 position;
    Vec3 angles;  // degrees
};

struct SlotRecord {
    static constexpr int kItems = static_cast<int>(std::size(keys::kItemNames));
    float health = 0;  // stored as it is
    int level = 0;
    Vec3 heroPosition;
    float heroHeading = 0;  // yaw, degrees
    std::array<ItemRecord, kItems> items;
};

// Writes slot n (1..8) in one store group and marks it as holding a save. Positions and
// angles go through three-decimal text, as the record has always stored them.
void WriteSlot(Store& store, int n, const SlotRecord& record);
// Reads slot n; absent keys read as zero, so an absent item flag reads as held.
SlotRecord ReadSlot(const Store& store, int n);

}  // namespace lt

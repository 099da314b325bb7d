/*
 * Writes and reads one save slot as a set of separate store keys, all built from the slot number.
 * WriteSlot and ReadSlot mirror each other and go through the items in the order of
 * keys::kItemNames, so a key or kind changed on one side must change on the other. Writing is
 * grouped so that a slot is replaced whole or not at all.
 */
#include "persistence/slot_record.h"

#include <string>

#include "platform/math/numbers.h"
#include "platform/store/store.h"

namespace lt {

namespace {

// Used for positions and angles; health is stored as it is.
void SetRounded(Store& store, const std::string& key, float value) { store.SetFloat(key, RoundThroughText3(value)); }

void WriteItem(Store& store, int n, const char* name, const ItemRecord& item) {
    // For slot 3 and "Lom" the flag is "SaveItm3Lom" and the first coordinate "SaveItm3LomX".
    const std::string flag = keys::SlotItem(n, name);
    // A held item writes its flag alone. Pose keys from an earlier save may remain, but ReadItem
    // skips them when the flag is 0.
    if (item.place == ItemRecord::Held) store.SetInt(flag, 0);
    if (item.place == ItemRecord::Loose) {
        store.SetInt(flag, 1);
        SetRounded(store, keys::SlotItem(n, name, "X"), item.position.x);
        SetRounded(store, keys::SlotItem(n, name, "Y"), item.position.y);
        SetRounded(store, keys::SlotItem(n, name, "Z"), item.position.z);
        SetRounded(store, keys::SlotItem(n, name, "XR"), item.angles.x);
        SetRounded(store, keys::SlotItem(n, name, "YR"), item.angles.y);
        SetRounded(store, keys::SlotItem(n, name, "ZR"), item.angles.z);
    }
}

ItemRecord ReadItem(const Store& store, int n, const char* name) {
    // A flag other than 0 or 1 returns the item with its default place and pose.
    ItemRecord item;
    const int flag = store.GetInt(keys::SlotItem(n, name));
    if (flag == 0) item.place = ItemRecord::Held;
    if (flag == 1) {
        item.place = ItemRecord::Loose;
        item.position = {store.GetFloat(keys::SlotItem(n, name, "X")), store.GetFloat(keys::SlotItem(n, name, "Y")),
                         store.GetFloat(keys::SlotItem(n, name, "Z"))};
        item.angles = {store.GetFloat(keys::SlotItem(n, name, "XR")), store.GetFloat(keys::SlotItem(n, name, "YR")),
                       store.GetFloat(keys::SlotItem(n, name, "ZR"))};
    }
    return item;
}

}  // namespace

void WriteSlot(Store& store, int n, const SlotRecord& record) {
    // The group keeps the slot whole: a write that fails part-way takes back every key of it.
    store.BeginGroup();
    try {
        store.SetFloat(keys::SlotHealth(n), record.health);
        store.SetInt(keys::SlotUsed(n), 1);
        store.SetInt(keys::SlotLevel(n), record.level);
        SetRounded(store, keys::SlotPlayer(n, "X"), record.heroPosition.x);
        SetRounded(store, keys::SlotPlayer(n, "Y"), record.heroPosition.y);
        SetRounded(store, keys::SlotPlayer(n, "Z"), record.heroPosition.z);
        SetRounded(store, keys::SlotPlayer(n, "YR"), record.heroHeading);
        for (int i = 0; i < SlotRecord::kItems; ++i) WriteItem(store, n, keys::kItemNames[i], record.items[static_cast<std::size_t>(i)]);
    } catch (...) {
        store.RollbackGroup();
        // Thrown on after the rollback, so the caller learns that nothing was saved.
        throw;
    }
    store.EndGroup();
}

// Does not look at the SlotUsed flag: whether the slot holds a save is for the caller to check.
SlotRecord ReadSlot(const Store& store, int n) {
    SlotRecord record;
    record.health = store.GetFloat(keys::SlotHealth(n));
    record.level = store.GetInt(keys::SlotLevel(n));
    record.heroPosition = {store.GetFloat(keys::SlotPlayer(n, "X")), store.GetFloat(keys::SlotPlayer(n, "Y")),
                           store.GetFloat(keys::SlotPlayer(n, "Z"))};
    record.heroHeading = store.GetFloat(keys::SlotPlayer(n, "YR"));
    for (int i = 0; i < SlotRecord::kItems; ++i) record.items[static_cast<std::size_t>(i)] = ReadItem(store, n, keys::kItemNames[i]);
    return record;
}

}  // namespace lt

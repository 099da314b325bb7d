#pragma once
// What the store holds in memory: one value per key, and the writes that have not reached
// the disk yet. Internal to the store.
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace lt {

static_assert(sizeof(int) == 4, "stored ints are 32-bit");

using StoredValue = std::variant<int, float, std::string>;
using StoredMap = std::map<std::string, StoredValue, std::less<>>;

// One write: the value the key now holds, or nullopt when it was deleted.
struct Change {
    std::string key;
    std::optional<StoredValue> value;
};

// Writes in the order they were made; a key may appear more than once and its last change
// wins. A flat list keeps a frame's writes to one allocation, and taking back the writes of
// a group is cutting the list back to where the group began.
using Batch = std::vector<Change>;

}  // namespace lt

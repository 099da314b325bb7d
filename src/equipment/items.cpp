/*
 * Looks up rows of kItemTable by object name or by kind, scanning in record order and giving null
 * when no row fits. A compile-time check stops the build unless each row's record equals its
 * index, which lets code use a record as an index.
 */
#include "equipment/items.h"

namespace lt {

namespace {
// The table is the record's order and each kind appears once.
consteval bool TableIsSound() {
    for (int i = 0; i < kItemCount; ++i) {
        if (kItemTable[i].record != i) return false;
        if (kItemTable[i].kind <= 0) return false;
        for (int j = 0; j < i; ++j)
            if (kItemTable[j].kind == kItemTable[i].kind) return false;
    }
    return kItemCount == static_cast<int>(std::size(keys::kItemNames));
}
static_assert(TableIsSound(), "kItemTable: rows out of record order, a kind twice or 0, or a saved item missing");
}  // namespace

const ItemFacts* ItemNamed(std::string_view object) {
    for (const ItemFacts& item : kItemTable)
        if (object == item.object) return &item;
    return nullptr;
}

// Kind 0, the empty slot, has no row and gives null.
const ItemFacts* ItemOfKind(int kind) {
    for (const ItemFacts& item : kItemTable)
        if (item.kind == kind) return &item;
    return nullptr;
}

}  // namespace lt

#pragma once
// The two ways an item changes hands, used by picking up, a new game, loading a slot and
// throwing away. What differs between items is their row in items.h.
#include "equipment/items.h"
#include "platform/scene/object.h"

namespace lt {

// How an item comes into the hand: picked up from where it lies, or put there (a new game,
// a loaded slot).
enum class IntoHand { PickedUp, Placed };

// Into the hand: a child of `hand` (keeping its world pose), its collider a trigger, its
// body weightless and frozen, hidden, on the held layer. It then sits at the hand's origin,
// turned as the hand, except an item that poses itself: picked up it stays where it was,
// placed it goes to the origin as it lay turned. A missing collider or body stops the call.
void TakeIntoHand(GameObject& item, const ItemFacts& facts, Transform& hand, IntoHand how);

// Out of the hand: its collider solid again, its body free and falling, no parent (keeping
// its world pose), on the loose layer, then at `position` turned by `eulerAngles`, shown.
void LetGo(GameObject& item, const ItemFacts& facts, Vec3 position, Vec3 eulerAngles);

}  // namespace lt

/*
 * Moves an item between world and hand by switching its collider, body, parent, layer and
 * visibility together. LetGo reverses the physics changes TakeIntoHand made, and both reach the
 * collider through SetTrigger, which picks its kind from the item's row.
 */
#include "equipment/hand.h"

#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigid_body.h"

namespace lt {

namespace {

void SetTrigger(GameObject& item, const ItemFacts& facts, bool trigger) {
    if (facts.collider == ItemCollider::Capsule) NeedComponent<CapsuleCollider>(item, "CapsuleCollider").isTrigger = trigger;
    else NeedComponent<MeshCollider>(item, "MeshCollider").isTrigger = trigger;
}

}  // namespace

void TakeIntoHand(GameObject& item, const ItemFacts& facts, Transform& hand, IntoHand how) {
    // The parent comes first because the local zeros below are measured from it.
    item.transform.SetParent(&hand, true);
    SetTrigger(item, facts, true);
    RigidBody& body = NeedComponent<RigidBody>(item, "RigidBody");
    body.SetUseGravity(false);
    body.FreezeAll();
    if (!facts.posedByItself) {
        item.transform.SetLocalPosition({0, 0, 0});
        item.transform.SetLocalEulerAngles({0, 0, 0});
    } else if (how == IntoHand::Placed) {
        item.transform.SetLocalPosition({0, 0, 0});
    }
    item.SetActive(false);
    item.layer = kHeldLayer;
}

void LetGo(GameObject& item, const ItemFacts& facts, Vec3 position, Vec3 eulerAngles) {
    SetTrigger(item, facts, false);
    RigidBody& body = NeedComponent<RigidBody>(item, "RigidBody");
    body.SetUseGravity(true);
    body.SetConstraints(RigidBody::kFreezeNone);
    item.transform.SetParent(nullptr, true);
    item.layer = kLooseLayer;
    // Position and angles are world values, set after the parent is gone and before the item is
    // activated, so it does not appear at its old place first.
    item.transform.SetPosition(position);
    item.transform.SetEulerAngles(eulerAngles);
    item.SetActive(true);
}

}  // namespace lt

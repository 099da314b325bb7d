// Saving the world into a slot and loading it back: DocherInvent's side of the slot
// record. The record itself, and how the store holds it, is persistence/slot_record.
#include "hero/docher_invent.h"
#include "persistence/slot_record.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/services/services.h"

namespace lt {

namespace {

constexpr int kCrowbar = 0;  // record index of "Lom"

template <class T>
T& Need(GameObject& object, const char* what) {
    T* c = object.GetComponent<T>();
    if (!c) throw MissingLink{what};
    return *c;
}

ItemRecord RecordOf(GameObject& item) {
    ItemRecord r;
    if (item.layer == DocherInvent::kHeldLayer) r.place = ItemRecord::Held;
    if (item.layer == DocherInvent::kLooseLayer) {
        r.place = ItemRecord::Loose;
        r.position = item.transform.Position();
        r.angles = item.transform.EulerAngles();
    }
    return r;
}

}  // namespace

void DocherInvent::Savet() { Saving(); }

void DocherInvent::Saving() {
    // Everything is read before the first write: a missing link leaves the slot as it was.
    SlotRecord record;
    record.health = Heps;
    record.level = Scen;
    Transform& hero = PlayerGame->transform;
    record.heroPosition = hero.Position();
    record.heroHeading = hero.EulerAngles().y;
    for (int i = 0; i < SlotRecord::kItems; ++i) record.items[static_cast<std::size_t>(i)] = RecordOf(*itemSave[static_cast<std::size_t>(i)]);
    WriteSlot(*Svc().store, Saver, record);
}

void DocherInvent::Louding() {
    const SlotRecord record = ReadSlot(*Svc().store, saveVers);
    Heps = record.health;

    // The heading comes back as a pure yaw: any tilt of the body is not kept.
    Transform& hero = PlayerGame->transform;
    hero.SetPosition(record.heroPosition);
    hero.SetEulerAngles({0, record.heroHeading, 0});

    for (int i = 0; i < SlotRecord::kItems; ++i) {
        const ItemRecord& saved = record.items[static_cast<std::size_t>(i)];
        GameObject& item = *itemSave[static_cast<std::size_t>(i)];
        if (saved.place == ItemRecord::Held) {
            // Held (also a slot without the key): back in the hand, hidden.
            Transform& o = item.transform;
            if (i == kCrowbar) {
                o.SetParent(&*Arm, true);
                Need<CapsuleCollider>(item, "CapsuleCollider").isTrigger = true;
                RigidBody& body = Need<RigidBody>(item, "RigidBody");
                body.SetUseGravity(false);
                body.FreezeAll();
                item.SetActive(false);
                item.layer = kHeldLayer;
                o.SetLocalPosition({0, 0, 0});
            } else {
                o.SetParent(&*Arm, true);
                RigidBody& body = Need<RigidBody>(item, "RigidBody");
                body.SetUseGravity(false);
                body.FreezeAll();
                Need<MeshCollider>(item, "MeshCollider").isTrigger = true;
                o.SetLocalPosition({0, 0, 0});
                o.SetLocalEulerAngles({0, 0, 0});
                item.SetActive(false);
                item.layer = kHeldLayer;
                o.SetLocalPosition({0, 0, 0});
            }
        }
        if (saved.place == ItemRecord::Loose) {
            // Loose: only its pose; layer, parent and physics stay as the level has them.
            item.transform.SetPosition(saved.position);
            item.transform.SetEulerAngles(saved.angles);
        }
    }

    RefreshTrans();
    Refresh();
}

}  // namespace lt

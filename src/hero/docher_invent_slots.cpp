// Saving the world into a slot and loading it back: DocherInvent's side of the slot
// record. The record itself, and how the store holds it, is persistence/slot_record.
#include "equipment/hand.h"
#include "hero/docher_invent.h"
#include "persistence/slot_record.h"
#include "platform/services/services.h"
#include "platform/store/store.h"
#include "presentation/event_sounds.h"

namespace lt {

namespace {

ItemRecord RecordOf(GameObject& item) {
    ItemRecord r;
    if (item.layer == kHeldLayer) r.place = ItemRecord::Held;
    if (item.layer == kLooseLayer) {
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
    savedWait_.Arm(*Svc().store);
}

void DocherInvent::OnUpdate() {
    // The chime says the save is kept, so it waits for the save to be durable; with saving
    // off (a read-only store, a full disk) the notice on screen speaks instead.
    if (savedWait_.Poll(*Svc().store) == DurableWait::State::Kept) PlayCue(Svc(), Cue::Saved);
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
        // Held (also a slot without the key): back in the hand, hidden.
        if (saved.place == ItemRecord::Held) TakeIntoHand(item, kItemTable[i], *Arm, IntoHand::Placed);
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

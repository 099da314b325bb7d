#include "hero/docher_invent.h"

#include "equipment/hand.h"
#include "equipment/items.h"
#include "hero/hooks.h"
#include "persistence/keys.h"
#include "platform/loop/input.h"
#include "platform/loop/time.h"
#include "platform/math/numbers.h"
#include "platform/physics/physics_queries.h"
#include "platform/render/camera.h"
#include "platform/services/services.h"
#include "platform/store/store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/event_sounds.h"
#include "texts/texts.h"

namespace lt {

namespace {

// The bag's name for a kind: an item's, or the empty slot's.
std::optional<TextId> NameOfKind(int kind) {
    if (kind == 0) return kEmptySlotName;
    if (const ItemFacts* facts = ItemOfKind(kind)) return facts->name;
    return std::nullopt;
}

void Hide(GameObject& o) { o.SetActive(false); }
void Show(GameObject& o) { o.SetActive(true); }

}  // namespace

DocherInvent::DocherInvent() {
    item.items.resize(kSlots);
    ajch.assign(kSlots, 0);
    Tt.items.resize(kSlots);
}

void DocherInvent::Operations(OperationList& ops) {
    ops("Open", [this] { Open(); });
    ops("Back", [this] { Back(); });
    ops("OkInfo", [this] { OkInfo(); });
    ops.Numbered("Itme", 0, kSlots - 1, [this](int n) { ChooseSlot(n); });
    ops("Viborat", [this] { Viborat(); });
    ops("Vikin", [this] { Vikin(); });
    ops("Savet", [this] { Savet(); });
}

int DocherInvent::KindOf(const std::string& name) {
    const ItemFacts* facts = ItemNamed(name);
    return facts ? facts->kind : -1;
}

const std::string& DocherInvent::Icon(int kind) const {
    if (kind < 0 || kind >= static_cast<int>(icon.size())) throw MissingLink{"icon"};
    return icon[kind];
}

int& DocherInvent::KindAt(int slot) {
    if (slot < 0 || slot >= static_cast<int>(ajch.size())) throw MissingLink{"ajch"};
    return ajch[slot];
}

// ---- The slot list ----

void DocherInvent::ClearSlots() {
    for (auto& t : Tt.items) t.Clear();
    cot = 0;
}

void DocherInvent::AddHandChildren() {
    Transform& arm = *Arm;
    // The list has six entries; a hand with more children lists the first six.
    while (cot < arm.ChildCount() && cot < static_cast<int>(Tt.items.size())) {
        Tt.items[cot] = arm.Child(cot);
        ++cot;
    }
}

void DocherInvent::RefreshTrans() {
    ClearSlots();
    AddHandChildren();
}

void DocherInvent::Refresh() {
    for (int i = 0; i < kSlots; ++i) {
        if (Transform* t = Slot(i)) {
            // A held object of another name keeps its previous picture and kind.
            const int k = KindOf(t->Object().name);
            if (k > 0) {
                item[i]->sprite = Icon(k);
                KindAt(i) = k;
            }
        } else {
            item[i]->sprite = Icon(0);
            KindAt(i) = 0;
        }
    }
}

// ---- Panels ----

void DocherInvent::Open() {
    Refresh();
    inve->SetActive(!inve->ActiveSelf());
}

void DocherInvent::Back() { inve->SetActive(false); }
void DocherInvent::OkInfo() { InfObj->SetActive(false); }

// ---- Pick-up, every fixed step ----

void DocherInvent::OnFixedUpdate() {
    if (bla) {
        Svc().time->timeScale = TimeSpeed;
        bla = false;
    }
    if (cot <= kSlots - 1) PickUp();
    Hp->fillAmount = Clamp01(Heps / 100.0f);
}

void DocherInvent::PickUp() {
    // No tap needed: the ray goes through the last touch point every step.
    const Ray ray = camer->ScreenPointToRay(Svc().input->pointer);
    const auto hit = Svc().physics->Raycast(ray, kReach, static_cast<std::uint32_t>(mask));
    if (!hit) return;

    // Any hit empties the list; only a pick-up rebuilds it.
    ClearSlots();
    GameObject& o = *hit->object;
    if (const ItemFacts* facts = ItemNamed(o.name)) {
        LockItem = &o.transform;
        TakeIntoHand(o, *facts, *Arm, IntoHand::PickedUp);
        PlayCue(Svc(), Cue::PickUp);
        AddHandChildren();
        Refresh();
    } else if (o.name == "Vzz") {
        NeedComponent<LevelScriptBase>(*scriptScene1, "scriptScene1").StartVzz();
    }
}

// ---- Choosing, taking in hand, throwing away ----

void DocherInvent::ChooseSlot(int n) {
    Vibor = n;
    const int k = KindAt(n);
    const std::optional<TextId> itemName = NameOfKind(k);
    if (!itemName) return;
    viborItem = k;
    GlavItem->sprite = Icon(k);
    if (auto name = Localised(*itemName, LanguageOf(Langvich))) OposItem->text = *name;
}

void DocherInvent::ArmScare(bool armed) { NeedComponent<LookScareBase>(*scra, "scra").Arm(armed); }

void DocherInvent::Viborat() {
    if (elsTh) ArmScare(false);
    Transform* s = Slot(Vibor);
    if (!s) return;
    GameObject& flashlight = *itemSave[kFlashlight.record];
    GameObject& tape = *itemSave[kTape.record];
    GameObject& chosen = s->Object();

    if (chosen.name != kTape.object) {
        // Any other item puts the head lamp out while the tape is held.
        for (int i = 0; i < kSlots; ++i) {
            if (Transform* t = Slot(i)) {
                Hide(t->Object());
                if (tape.layer == kHeldLayer) {
                    Hide(flashlight);
                    Hide(tape);
                }
            }
        }
        Show(chosen);
        PlayCue(Svc(), Cue::IntoHand);
        return;
    }

    if (fnr) {
        // The tape again: the head lamp lights up again.
        if (elsTh) ArmScare(true);
        for (int i = 0; i < kSlots; ++i)
            if (Transform* t = Slot(i)) Hide(t->Object());
        Show(flashlight);
        RefreshTrans();
        Refresh();
        PlayCue(Svc(), Cue::IntoHand);
        return;
    }

    for (int i = 0; i < kSlots; ++i)
        if (Transform* t = Slot(i); t && !flashlight.ActiveSelf()) Hide(t->Object());
    Show(chosen);
    PlayCue(Svc(), Cue::IntoHand);
    if (flashlight.ActiveSelf() && flashlight.layer == kHeldLayer) {
        // Flashlight in hand, then the tape: it rides on the head from now on.
        flashlight.transform.SetParent(&*HedD, true);
        if (tape.layer == kHeldLayer) Hide(chosen);
        RefreshTrans();
        Refresh();
        fnr = true;
    }
}

void DocherInvent::Throw(GameObject& o, const ItemFacts& facts) { LetGo(o, facts, SpawnArm->Position(), kThrownAngles); }

void DocherInvent::Vikin() {
    const int k = viborItem;
    // The kind decides, not the object's name: a held object of another name is thrown
    // as the item its slot last showed.
    const ItemFacts* facts = ItemOfKind(k);
    if (!facts) return;
    // A slot emptied since it was chosen has nothing to throw.
    Transform* s = Slot(Vibor);
    if (!s) return;
    GameObject& chosen = s->Object();
    const bool tape = facts == &kTape;
    if (tape && fnr) {
        // Throwing the tape away takes the head lamp off with it.
        GameObject& flashlight = *itemSave[kFlashlight.record];
        if (flashlight.layer == kHeldLayer) Throw(flashlight, kFlashlight);
    }
    Throw(chosen, *facts);
    PlayCue(Svc(), Cue::Throw);
    viborItem = 0;
    GlavItem->sprite = Icon(0);
    OposItem->text.clear();
    RefreshTrans();
    Refresh();
    if (tape) fnr = false;
}

// ---- Before the first frame ----

void DocherInvent::OnStart() {
    Store& store = *Svc().store;
    Langvich = ReadLanguageCode(store, LanguageDefault::None);
    Load = store.GetString(keys::kSlotRequest);
    if (Load == keys::kNewGameRequest) NewGame();
    for (int n = 1; n <= 8; ++n) {
        if (Load == keys::SlotRequest(n)) {
            saveVers = n;
            Louding();
        }
    }
}

void DocherInvent::NewGame() {
    InfObj->SetActive(true);
    for (const ItemFacts& facts : kItemTable) {
        if (!facts.startsInHand && !facts.startPlace) continue;
        GameObject& o = *itemSave[static_cast<std::size_t>(facts.record)];
        if (facts.startsInHand) TakeIntoHand(o, facts, *Arm, IntoHand::Placed);
        // The bottle's start place, local to where the level keeps it.
        if (facts.startPlace) o.transform.SetLocalPosition(*facts.startPlace);
    }
    RefreshTrans();
    Refresh();
}

}  // namespace lt

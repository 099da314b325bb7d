#include "hero/docher_invent.h"

#include "hero/hooks.h"
#include "persistence/keys.h"
#include "platform/loop/input.h"
#include "platform/loop/time.h"
#include "platform/math/numbers.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_queries.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/services/services.h"
#include "platform/store/store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "texts/texts.h"

namespace lt {

namespace {

struct ItemName {
    const char* object;
    TextId name;
};
// By kind number.
constexpr ItemName kItems[] = {
    {"", Tx("item.none")},
    {"Fonar", Tx("item.Fonar")},
    {"Lom", Tx("item.Lom")},
    {"Vodka", Tx("item.Vodka")},
    {"skotch", Tx("item.skotch")},
};
constexpr int kKinds = 5;

template <class T>
T& Need(GameObject& object, const char* what) {
    T* c = object.GetComponent<T>();
    if (!c) throw MissingLink{what};
    return *c;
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
    ops("Itme0", [this] { Itme0(); });
    ops("Itme1", [this] { Itme1(); });
    ops("Itme2", [this] { Itme2(); });
    ops("Itme3", [this] { Itme3(); });
    ops("Itme4", [this] { Itme4(); });
    ops("Itme5", [this] { Itme5(); });
    ops("Viborat", [this] { Viborat(); });
    ops("Vikin", [this] { Vikin(); });
    ops("Savet", [this] { Savet(); });
}


int DocherInvent::KindOf(const std::string& name) {
    for (int k = 1; k < kKinds; ++k)
        if (name == kItems[k].object) return k;
    return -1;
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
    if (o.name == "Lom") {
        // The crowbar keeps its world pose in the hand; its hand pose is set elsewhere.
        LockItem = &o.transform;
        Need<CapsuleCollider>(o, "CapsuleCollider").isTrigger = true;
        RigidBody& body = Need<RigidBody>(o, "RigidBody");
        body.SetUseGravity(false);
        body.FreezeAll();
        o.transform.SetParent(&*Arm, true);
        Hide(o);
        AddHandChildren();
        Refresh();
        o.layer = kHeldLayer;
    } else if (o.name == "Fonar" || o.name == "Vodka" || o.name == "skotch") {
        LockItem = &o.transform;
        RigidBody& body = Need<RigidBody>(o, "RigidBody");
        body.SetUseGravity(false);
        body.FreezeAll();
        Need<MeshCollider>(o, "MeshCollider").isTrigger = true;
        o.transform.SetParent(&*Arm, true);
        o.transform.SetLocalPosition({0, 0, 0});
        o.transform.SetLocalEulerAngles({0, 0, 0});
        Hide(o);
        cot = 0;
        AddHandChildren();
        Refresh();
        o.layer = kHeldLayer;
    } else if (o.name == "Vzz") {
        Need<LevelScriptBase>(*scriptScene1, "scriptScene1").StartVzz();
    }
}

// ---- Choosing, taking in hand, throwing away ----

void DocherInvent::ChooseSlot(int n) {
    Vibor = n;
    const int k = KindAt(n);
    if (k < 0 || k >= kKinds) return;
    viborItem = k;
    GlavItem->sprite = Icon(k);
    if (auto name = Localised(kItems[k].name, LanguageOf(Langvich))) OposItem->text = *name;
}

void DocherInvent::ArmScare(bool armed) { Need<LookScareBase>(*scra, "scra").Arm(armed); }

void DocherInvent::Viborat() {
    if (elsTh) ArmScare(false);
    Transform* s = Slot(Vibor);
    if (!s) return;
    GameObject& flashlight = *itemSave[1];
    GameObject& tape = *itemSave[3];
    GameObject& chosen = s->Object();

    if (chosen.name != "skotch") {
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
        return;
    }

    for (int i = 0; i < kSlots; ++i)
        if (Transform* t = Slot(i); t && !flashlight.ActiveSelf()) Hide(t->Object());
    Show(chosen);
    if (flashlight.ActiveSelf() && flashlight.layer == kHeldLayer) {
        // Flashlight in hand, then the tape: it rides on the head from now on.
        flashlight.transform.SetParent(&*HedD, true);
        if (tape.layer == kHeldLayer) Hide(chosen);
        RefreshTrans();
        Refresh();
        fnr = true;
    }
}

void DocherInvent::Throw(GameObject& o, int kind) {
    if (kind == 2) Need<CapsuleCollider>(o, "CapsuleCollider").isTrigger = false;
    else Need<MeshCollider>(o, "MeshCollider").isTrigger = false;
    RigidBody& body = Need<RigidBody>(o, "RigidBody");
    body.SetUseGravity(true);
    body.SetConstraints(RigidBody::kFreezeNone);
    o.transform.SetParent(nullptr, true);
    o.layer = kLooseLayer;
    o.transform.SetPosition(SpawnArm->Position());
    o.transform.SetEulerAngles({45, 45, 45});
    Show(o);
}

void DocherInvent::Vikin() {
    const int k = viborItem;
    if (k < 1 || k > 4) return;
    // A slot emptied since it was chosen has nothing to throw.
    Transform* s = Slot(Vibor);
    if (!s) return;
    GameObject& chosen = s->Object();
    if (k == 4 && fnr) {
        // Throwing the tape away takes the head lamp off with it.
        GameObject& flashlight = *itemSave[1];
        if (flashlight.layer == kHeldLayer) Throw(flashlight, 1);
    }
    Throw(chosen, k);
    viborItem = 0;
    GlavItem->sprite = Icon(0);
    OposItem->text.clear();
    RefreshTrans();
    Refresh();
    if (k == 4) fnr = false;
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

    GameObject& crowbar = *itemSave[0];
    crowbar.transform.SetParent(&*Arm, true);
    Need<CapsuleCollider>(crowbar, "CapsuleCollider").isTrigger = true;
    RigidBody& crowbarBody = Need<RigidBody>(crowbar, "RigidBody");
    crowbarBody.SetUseGravity(false);
    crowbarBody.FreezeAll();
    Hide(crowbar);
    crowbar.layer = kHeldLayer;
    crowbar.transform.SetLocalPosition({0, 0, 0});

    GameObject& flashlight = *itemSave[1];
    flashlight.transform.SetParent(&*Arm, true);
    RigidBody& flashlightBody = Need<RigidBody>(flashlight, "RigidBody");
    flashlightBody.SetUseGravity(false);
    flashlightBody.FreezeAll();
    Need<MeshCollider>(flashlight, "MeshCollider").isTrigger = true;
    flashlight.transform.SetLocalPosition({0, 0, 0});
    flashlight.transform.SetLocalEulerAngles({0, 0, 0});
    Hide(flashlight);

    cot = 0;
    AddHandChildren();
    flashlight.layer = kHeldLayer;
    flashlight.transform.SetLocalPosition({0, 0, 0});

    // The bottle's start place, local to where the level keeps it.
    itemSave[2]->transform.SetLocalPosition({-17.093f, -3.633f, 76.9f});

    RefreshTrans();
    Refresh();
}

}  // namespace lt

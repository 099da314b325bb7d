#include "equipment/invent.h"

#include "platform/loop/input.h"
#include "platform/loop/time.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_queries.h"
#include "platform/physics/rigid_body.h"
#include "platform/services/services.h"
#include "presentation/event_sounds.h"

namespace lt {

namespace {

// The item's collider, of the kind its row in the item table names.
Collider& ColliderOf(GameObject& o) {
    const ItemFacts* facts = ItemNamed(o.name);
    if (facts && facts->collider == ItemCollider::Capsule) {
        if (auto* c = o.GetComponent<CapsuleCollider>()) return *c;
        throw MissingLink{"CapsuleCollider"};
    }
    if (auto* c = o.GetComponent<MeshCollider>()) return *c;
    throw MissingLink{"MeshCollider"};
}

}  // namespace

Invent::Invent() {
    item.Resize(kSlots);
    It.Resize(kSlots);
    Tt.Resize(kSlots);
    rodit.Resize(kHandChildren);
    idItm.assign(kSlots, kNone);
    hzItm.assign(kSlots, 0);
    idItmBut.assign(kSlots * kSlots, kNone);
}

void Invent::Operations(OperationList& ops) {
    ops("Open", [this] { Open(); });
    ops("Back", [this] { Back(); });
    ops("Itme1", [this] { Itme1(); });
    ops("Itme2", [this] { Itme2(); });
    ops("Itme3", [this] { Itme3(); });
    ops("Itme4", [this] { Itme4(); });
    ops("Itme5", [this] { Itme5(); });
    ops("Itme6", [this] { Itme6(); });
    ops("Vib", [this] { Vib(); });
    ops("Yes", [this] { Yes(); });
}

std::string_view Invent::Shown(int id) {
    for (const BagItem& i : kBagItems)
        if (i.id == id) return i.shown;
    return {};
}

int& Invent::Grid(int row, int column) {
    // A column table that points outside the six columns is a level fault: stop the callback.
    if (row < 0 || row >= kSlots || column < 0 || column >= kSlots) throw MissingLink{"idItmBut"};
    idItmBut.resize(kSlots * kSlots, kNone);
    return idItmBut[static_cast<std::size_t>(row * kSlots + column)];
}

const std::string& Invent::Icon(int id) const {
    if (id < 0 || id >= static_cast<int>(icon.size())) throw MissingLink{"icon"};
    return icon[static_cast<std::size_t>(id)];
}

void Invent::OnUpdate() {
    if (namItm < kSlots) PickUp();
    FindSlot();
    RebuildChildren();
    TimeObd -= kResetEvery * Svc().time->delta;
    if (TimeObd < 0) {
        for (auto& r : rodit.items) r.Clear();
        cot = 0;
        TimeObd = kResetEvery;
    }
}

void Invent::PickUp() {
    // No new touch is needed: the ray goes through the last touch point every frame.
    const Ray ray = camer->ScreenPointToRay(Svc().input->pointer);
    const auto hit = Svc().physics->Raycast(ray, kReach, static_cast<std::uint32_t>(mask));
    if (!hit) return;
    for (const BagItem& i : kBagItems)
        if (hit->object->name == i.object) return Take(*hit->object, i.id);
}

void Invent::Take(GameObject& o, int id) {
    if (namItm > 0) {
        if (!SlotObject(namItm)) {
            int first = 0;
            while (first < kSlots && SlotObject(first)) ++first;
            if (first > 0) namItm = first;
        }
        // The item in the slot before goes into the bag, out of sight.
        if (GameObject* before = SlotObject(namItm - 1)) before->SetActive(false);
    }
    if (namItm >= kSlots) return;  // every slot is filled
    It.items[static_cast<std::size_t>(namItm)] = &o;
    Tt.items[static_cast<std::size_t>(namItm)] = &o.transform;

    RigidBody& body = NeedComponent<RigidBody>(o, "RigidBody");
    if (id == kCrowbar) {
        // The crowbar stays in sight: it is the item held in the hand, posed there by Lom.
        ColliderOf(o).isTrigger = true;
        body.SetUseGravity(false);
        body.FreezeAll();
        o.transform.SetParent(&Arm->transform, true);
        o.layer = kHeldLayer;
    } else {
        body.SetUseGravity(false);
        body.FreezeAll();
        ColliderOf(o).isTrigger = true;
        o.transform.SetParent(&Arm->transform, true);
        o.transform.SetLocalPosition({0, 0, 0});
        o.transform.SetLocalEulerAngles({0, 0, 0});
        o.layer = kHeldLayer;
        o.SetActive(false);
    }
    idItm.resize(kSlots, kNone);
    idItm[static_cast<std::size_t>(namItm)] = id;
    item[static_cast<std::size_t>(namItm)]->sprite = Icon(id);
    Grid(namItm, hzItm.at(static_cast<std::size_t>(id))) = id;
    ++namItm;
    PlayCue(Svc(), Cue::PickUp);
}

void Invent::FindSlot() {
    if (namItm >= kSlots && !SlotObject(0)) {
        namItm = 0;
        return;
    }
    if (namItm < 1) return;
    const int last = std::min(namItm, kSlots - 1);
    for (int j = 1; j <= last; ++j)
        if (!SlotObject(j)) {
            namItm = j;
            return;
        }
}

void Invent::RebuildChildren() {
    const Transform& hand = Arm->transform;
    // The hand keeps at most ten children in view; more are not the bag's.
    const int n = std::min(hand.ChildCount(), kHandChildren);
    for (int c = 0; c < n; ++c) {
        rodit.items[static_cast<std::size_t>(c)] = hand.Child(c);
        if (c < kSlots) It.items[static_cast<std::size_t>(c)] = &hand.Child(c)->Object();
    }
    cot = hand.ChildCount();
}

void Invent::Select(int s) {
    Peredacha = s;
    const int k = Grid(s, hzItm.at(kFlashlight));
    if (item[static_cast<std::size_t>(s)]->sprite != Icon(kThrown)) GlavItem->sprite = Icon(k);
    if (k == kNone) {
        GlavItem->sprite = Icon(kThrown);
        Chto = kNone;
        OposItem->text = std::string(kNoPicture);
    } else if (k == kFlashlight || k == kCrowbar || k == kBottle) {
        Chto = k;
        OposItem->text = std::string(Shown(k));
    }
}

void Invent::Vib() {
    if (Chto != kFlashlight && Chto != kCrowbar && Chto != kBottle) return;
    GameObject* o = SlotObject(Peredacha);
    if (!o) return;
    Drop(*o, Chto);
    PlayCue(Svc(), Cue::Throw);
    EmptySlot(Peredacha);
    OposItem->text.clear();
}

void Invent::Drop(GameObject& o, int id) {
    RigidBody& body = NeedComponent<RigidBody>(o, "RigidBody");
    ColliderOf(o).isTrigger = false;
    body.SetUseGravity(true);
    body.SetConstraints(RigidBody::kFreezeNone);
    o.transform.SetParent(nullptr, true);
    o.layer = kLooseLayer;
    if (id == kCrowbar) {
        const Transform& hand = Arm->transform;
        o.transform.SetPosition(hand.Position() + Vec3{0, kCrowbarDropHeight, 0});
        o.transform.SetRotation(hand.Rotation());
    }
}

void Invent::EmptySlot(int p) {
    const auto i = static_cast<std::size_t>(p);
    idItm[i] = kThrown;
    It.items[i].Get()->SetActive(true);  // the dropped item shows where the hand is, and falls
    It.items[i].Clear();
    item[i]->sprite = Icon(kThrown);
    namItm = p;
    GlavItem->sprite = Icon(kThrown);
    // The slot's row of the grid goes too, so its button no longer names the thrown item.
    for (int c = 0; c < kSlots; ++c) Grid(p, c) = kNone;
}

}  // namespace lt

// Saving the world into a slot and loading it back: DocherInvent's slot record.
// A slot holds the hero's health, position and heading, the level it was saved in, and
// for each of the four items whether it was held or where it lay. Positions and angles go
// through three-decimal text, as the record has always stored them; health does not.
#include "hero/docher_invent.h"
#include "persistence/keys.h"
#include "platform/math/numbers.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/services/services.h"
#include "platform/store/store.h"

namespace lt {

namespace {

constexpr int kItems = 4;  // Lom, Fonar, Vodka, skotch: the record's order
constexpr int kCrowbar = 0;

template <class T>
T& Need(GameObject& object, const char* what) {
    T* c = object.GetComponent<T>();
    if (!c) throw MissingLink{what};
    return *c;
}

void SetRounded(Store& store, const std::string& key, float value) { store.SetFloat(key, RoundThroughText3(value)); }

void WriteItem(Store& store, int n, const char* name, GameObject& item) {
    const std::string flag = keys::SlotItem(n, name);
    if (item.layer == DocherInvent::kHeldLayer) store.SetInt(flag, 0);
    if (item.layer == DocherInvent::kLooseLayer) {
        store.SetInt(flag, 1);
        const Vec3 p = item.transform.Position();
        const Vec3 e = item.transform.EulerAngles();
        SetRounded(store, keys::SlotItem(n, name, "X"), p.x);
        SetRounded(store, keys::SlotItem(n, name, "Y"), p.y);
        SetRounded(store, keys::SlotItem(n, name, "Z"), p.z);
        SetRounded(store, keys::SlotItem(n, name, "XR"), e.x);
        SetRounded(store, keys::SlotItem(n, name, "YR"), e.y);
        SetRounded(store, keys::SlotItem(n, name, "ZR"), e.z);
    }
}

}  // namespace

void DocherInvent::Savet() { Saving(); }

void DocherInvent::Saving() {
    Store& store = *Svc().store;
    const int n = Saver;
    // A record that stops part-way (a missing link) would mark the slot as saved with half
    // its keys; the group takes every key of this save back, and the loop still reports it.
    store.BeginGroup();
    try {
        store.SetFloat(keys::SlotHealth(n), Heps);
        store.SetInt(keys::SlotUsed(n), 1);
        store.SetInt(keys::SlotLevel(n), Scen);
        Transform& hero = PlayerGame->transform;
        const Vec3 p = hero.Position();
        SetRounded(store, keys::SlotPlayer(n, "X"), p.x);
        SetRounded(store, keys::SlotPlayer(n, "Y"), p.y);
        SetRounded(store, keys::SlotPlayer(n, "Z"), p.z);
        SetRounded(store, keys::SlotPlayer(n, "YR"), hero.EulerAngles().y);
        for (int i = 0; i < kItems; ++i) WriteItem(store, n, keys::kItemNames[i], *itemSave[static_cast<std::size_t>(i)]);
    } catch (...) {
        store.RollbackGroup();
        throw;
    }
    store.EndGroup();
}

void DocherInvent::Louding() {
    Store& store = *Svc().store;
    const int n = saveVers;
    Heps = store.GetFloat(keys::SlotHealth(n));

    // The heading comes back as a pure yaw: any tilt of the body is not kept.
    Transform& hero = PlayerGame->transform;
    hero.SetPosition({store.GetFloat(keys::SlotPlayer(n, "X")), store.GetFloat(keys::SlotPlayer(n, "Y")),
                      store.GetFloat(keys::SlotPlayer(n, "Z"))});
    hero.SetEulerAngles({0, store.GetFloat(keys::SlotPlayer(n, "YR")), 0});

    for (int i = 0; i < kItems; ++i) {
        const char* name = keys::kItemNames[i];
        GameObject& item = *itemSave[static_cast<std::size_t>(i)];
        const std::string flag = keys::SlotItem(n, name);
        if (store.GetInt(flag) == 0) {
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
        if (store.GetInt(flag) == 1) {
            // Loose: only its pose; layer, parent and physics stay as the level has them.
            item.transform.SetPosition({store.GetFloat(keys::SlotItem(n, name, "X")), store.GetFloat(keys::SlotItem(n, name, "Y")),
                                        store.GetFloat(keys::SlotItem(n, name, "Z"))});
            item.transform.SetEulerAngles({store.GetFloat(keys::SlotItem(n, name, "XR")),
                                           store.GetFloat(keys::SlotItem(n, name, "YR")),
                                           store.GetFloat(keys::SlotItem(n, name, "ZR"))});
        }
    }

    RefreshTrans();
    Refresh();
}

}  // namespace lt

#pragma once
// The six-slot bag of level 2: an item is taken as soon as the last touch point lies over
// it within reach, and becomes a child of the bag's hand anchor; the bag panel shows one
// picture per slot, a slot's button shows the item's large picture and name, and a throw
// button drops the selected item back into the world. The names are Russian only.
//
// Its items lie loose on a layer of their own (kLooseLayer), so the hero state's pick-up,
// whose mask leaves that layer out, never competes with the bag for an item.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "equipment/items.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace lt {

class Invent : public Component {
public:
    LT_COMPONENT_TYPE(Invent)

    static constexpr int kSlots = 6;
    static constexpr int kHandChildren = 10;  // the hand anchor's children it keeps track of
    static constexpr float kReach = 2.5f;
    static constexpr int kLooseLayer = 13;    // a bag item lying in the world
    static constexpr int kHeldLayer = 11;     // in the bag or in the hand
    static constexpr float kResetEvery = 4;   // TimeObd runs down 4 per second: once a second
    static constexpr float kCrowbarDropHeight = 1.5f;
    // Item ids: 0 none, 1 flashlight, 2 crowbar, 3 bottle, 4 a slot emptied by a throw.
    static constexpr int kNone = 0, kFlashlight = 1, kCrowbar = 2, kBottle = 3, kThrown = 4;

    static constexpr std::string_view kNoPicture = kBagEmptyName;
    // The name shown for an item id, "" for none.
    static std::string_view Shown(int id);

    Invent();

    void Operations(OperationList& ops) override;
    void OnUpdate() override;

    // ---- Operations bound to on-screen buttons ----
    void Open() { inve->SetActive(true); }
    void Back() { inve->SetActive(false); }
    void Itme1() { Select(0); }
    void Itme2() { Select(1); }
    void Itme3() { Select(2); }
    void Itme4() { Select(3); }
    void Itme5() { Select(4); }
    void Itme6() { Select(5); }
    void Vib();
    void Yes() {}

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("item", item);
        v("GlavItem", GlavItem);
        v("OposItem", OposItem);
        v("icon", icon);
        v("camer", camer);
        v("mask", mask);
        v("Arm", Arm);
        v("It", It);
        v("Tt", Tt);
        v("namItm", namItm);
        v("Peredacha", Peredacha);
        v("Chto", Chto);
        v("idItm", idItm);
        v("hzItm", hzItm);
        v("idItmBut", idItmBut);
        v("inve", inve);
        v("rodit", rodit);
        v("cot", cot);
        v("TimeObd", TimeObd);
    }
    LinkList<Image> item;           // the six slot pictures
    Link<Image> GlavItem;           // the large picture of the selected item
    Link<Text> OposItem;            // its name
    std::vector<std::string> icon;  // pictures by item id; entry 4 is the empty slot's
    Link<Camera> camer;             // the view touches are cast through
    int mask = 1 << kLooseLayer;    // layers items are picked from
    Link<GameObject> Arm;           // the hand anchor: taken items become its children
    LinkList<GameObject> It;        // the slot objects
    LinkList<Transform> Tt;         // the transform of each taken object, by slot
    int namItm = 0;                 // the slot the next item goes into
    int Peredacha = 0;              // the selected slot
    int Chto = 0;                   // the item id of the selected slot
    std::vector<int> idItm;         // item id by slot: the id while filled, 4 once thrown
    std::vector<int> hzItm;         // the grid's column for each item id
    std::vector<int> idItmBut;      // 6 x 6 grid, row = slot, read by the slot buttons
    Link<GameObject> inve;          // the bag panel
    LinkList<Transform> rodit;      // the hand's children, rebuilt every frame
    int cot = 0;                    // child count of the last rebuild
    float TimeObd = 0;              // countdown of the periodic clearing of rodit

    // The grid cell of slot `row`, column `column`.
    int& Grid(int row, int column);

private:
    void PickUp();
    void Take(GameObject& o, int id);
    void FindSlot();
    void RebuildChildren();
    void Select(int s);
    void Drop(GameObject& o, int id);
    void EmptySlot(int p);
    const std::string& Icon(int id) const;
    GameObject* SlotObject(int i) const { return It.items.at(static_cast<std::size_t>(i)).Get(); }
};

}  // namespace lt

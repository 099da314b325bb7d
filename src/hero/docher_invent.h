#pragma once
// The hero's state in a game level: the health Heps and its bar, the four carryable items
// ("Lom", "Fonar", "Vodka", "skotch") picked up by pointing at them, the hand's slot list of
// up to six held objects with their pictures, taking the chosen item in hand, throwing it
// away, and the flashlight taped to the head. Before the first frame it sets up a new game
// ("Seve0") or hands over to the slot loader ("Seve1" ... "Seve8").
//
// The items' kind numbers (also the index into `icon`, 0 for an empty slot), names,
// colliders and layers are their rows in equipment/items.h; taking into the hand and
// letting go are equipment/hand.h.
#include <string>
#include <vector>

#include "equipment/items.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/store/durable_wait.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace lt {

class DocherInvent : public Component {
public:
    LT_COMPONENT_TYPE(DocherInvent)

    static constexpr int kSlots = 6;
    static constexpr int kLooseLayer = lt::kLooseLayer;  // items.h
    static constexpr int kHeldLayer = lt::kHeldLayer;
    static constexpr float kReach = 2.5f;  // metres of the pick-up ray
    static constexpr Vec3 kThrownAngles{45, 45, 45};

    DocherInvent();

    void Operations(OperationList& ops) override;

    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;  // the save chime, once the save is durable

    // ---- Operations bound to on-screen controls ----
    void Open();
    void Back();
    void OkInfo();
    // Itme0 … Itme5: choose slot n of the bag (registered by number).
    void Viborat();
    void Vikin();

    // Rebuilds the slot list from the hand's children; brings kinds and pictures in line.
    void RefreshTrans();
    void Refresh();

    // ---- The slot record: docher_invent_slots.cpp ----
    void Savet();    // saves into slot Saver
    void Saving();   // writes the record of slot Saver
    void Louding();  // restores slot saveVers

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("Hp", Hp);
        v("scriptScene1", scriptScene1);
        v("item", item);
        v("GlavItem", GlavItem);
        v("OposItem", OposItem);
        v("icon", icon, kAssetPath);
        v("camer", camer);
        v("mask", mask);
        v("Arm", Arm);
        v("SpawnArm", SpawnArm);
        v("HedD", HedD);
        v("cot", cot);
        v("Vibor", Vibor);
        v("viborItem", viborItem);
        v("Saver", Saver);
        v("Scen", Scen);
        v("ajch", ajch);
        v("Tt", Tt);
        v("LockItem", LockItem);
        v("inve", inve);
        v("Load", Load);
        v("saveVers", saveVers);
        v("itemSave", itemSave);
        v("PlayerGame", PlayerGame);
        v("InfObj", InfObj);
        v("fnr", fnr);
        v("Heps", Heps);
        v("TimeSpeed", TimeSpeed);
        v("bla", bla);
        v("Langvich", Langvich);
        v("elsTh", elsTh);
        v("scra", scra);
    }
    Link<Image> Hp;                 // health bar, fill = Heps / 100
    Link<GameObject> scriptScene1;  // the level script (SceneDeffLine) that receives VzzAct
    LinkList<Image> item;           // the six slot pictures
    Link<Image> GlavItem;           // large picture of the chosen slot's item
    Link<Text> OposItem;            // name of the chosen slot's item
    std::vector<std::string> icon;  // pictures by kind number 0..4 (paths under assets/)
    Link<Camera> camer;             // origin of the pick-up ray
    int mask = 0;                   // layers the pick-up ray can hit (bit per layer)
    Link<Transform> Arm;            // the hand: parent of every held item
    Link<Transform> SpawnArm;       // where a thrown item is put
    Link<Transform> HedD;           // head anchor of the taped flashlight
    int cot = 0;                    // slots filled by the last rebuild
    int Vibor = 0;                  // chosen slot 0..5
    int viborItem = 0;              // kind shown for the chosen slot
    int Saver = 0;                  // save slot chosen in the pause menu
    int Scen = 0;                   // level index written into the slot record
    std::vector<int> ajch;          // kind per slot
    LinkList<Transform> Tt;         // the slot list: the hand's children, empty entries none
    Link<Transform> LockItem;       // the item picked up last
    Link<GameObject> inve;          // the inventory panel
    std::string Load;               // the slot request read at start
    int saveVers = 0;               // the slot being loaded
    LinkList<GameObject> itemSave;  // Lom, Fonar, Vodka, skotch, in this order
    Link<GameObject> PlayerGame;    // the hero's body
    Link<GameObject> InfObj;        // information panel of a new game
    bool fnr = false;               // the flashlight is taped to the head
    float Heps = 100;               // health; not clamped
    float TimeSpeed = 1;            // time scale applied once when bla is set
    bool bla = false;               // apply TimeSpeed in the next fixed step
    std::string Langvich;           // language code read at start
    bool elsTh = false;             // the head lamp arms the look-triggered scare
    Link<GameObject> scra;          // the look-triggered scare (ScrimerVU), flag "b"

    // Kind number of a held object's name, or -1 for any other name.
    static int KindOf(const std::string& name);

private:
    DurableWait savedWait_;  // the last save, until its chime
    void ChooseSlot(int n);
    void PickUp();
    void NewGame();
    void AddHandChildren();  // the rebuild loop without the clearing
    void ClearSlots();
    void Throw(GameObject& o, const ItemFacts& facts);  // out of the hand at SpawnArm
    void ArmScare(bool armed);
    const std::string& Icon(int kind) const;  // icon[kind]; a missing picture stops the callback
    int& KindAt(int slot);                     // ajch[slot], likewise
    Transform* Slot(int i) const { return i >= 0 && i < static_cast<int>(Tt.items.size()) ? Tt.items[i].Get() : nullptr; }
};

}  // namespace lt

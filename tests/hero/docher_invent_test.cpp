// The hero state: picking items up by pointing, the hand's slot list, choosing, taking in
// hand, the head lamp, throwing away, and the new game's hand.
#include "hero/hooks.h"
#include "hero_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/operations.h"

namespace lt::test {
namespace {

// Sets up picking up by pointing: an item is put on the line of sight, a few frames let the ray
// find it, and the helpers then read the result from the item and the hero state. Each test must
// call Start and PointAhead before it uses Pick.
class PickUp : public HeroLevel {
protected:
    // Puts an item straight ahead so that its near side is `distance` along the pointer ray.
    void PlaceAhead(GameObject& item, float distance) {
        // The crowbar's half depth is given outright; for the others it is half their scale along
        // z. Adding it makes distances count to the near side and not to the centre: the crowbar
        // at 2.4 has its centre 0.01 + 2.4 + 0.45 = 2.86 ahead of the eye.
        const float halfDepth = item.name == "Lom" ? 0.45f : item.transform.LossyScale().z * 0.5f;
        item.transform.SetPosition(Eye() + Vec3{0, 0, 0.01f + distance + halfDepth});
    }
    // An item just picked up hangs on the arm, has moved from layer 10 to layer 11 and is hidden.
    // Once it is taken in hand it becomes active, so this check no longer holds for it.
    bool Held(GameObject& item) { return item.transform.Parent() == &Arm() && item.layer == 11 && !item.ActiveSelf(); }
    // Runs the slot button's operation, as the inventory panel does.
    void Choose(int slot) { RunOperation(State(), "Itme" + std::to_string(slot)); }
    // The distance of 1.5 is well within reach, so a failure here is not about range. The
    // assertion leaves only this helper; the calling test runs on after it.
    void Pick(const char* name) {
        PlaceAhead(Item(name), 1.5f);
        Frames(3);
        ASSERT_TRUE(Held(Item(name))) << name;
    }
};

TEST_F(PickUp, TakesAnItemWithinReachOfThePointerRayOnly) {
    struct Case { const char* item; float distance; bool taken; };
    // The distances lie on both sides of the reach, between 2.4 and 2.6. They count to the near
    // side, so the same pair serves items of different depth.
    const Case cases[] = {{"Lom", 2.4f, true}, {"Lom", 2.6f, false}, {"Fonar", 2.4f, true}, {"Fonar", 2.6f, false},
                          {"skotch", 2.4f, true}, {"skotch", 2.6f, false}};
    for (const Case& c : cases) {
        Start();
        PointAhead();
        PlaceAhead(Item(c.item), c.distance);
        Frames(5);
        SCOPED_TRACE(std::string(c.item) + " at " + std::to_string(c.distance));
        GameObject& item = Item(c.item);
        EXPECT_EQ(Held(item), c.taken);
        EXPECT_EQ(State().cot, c.taken ? 1 : 0);
        if (c.taken) {
            EXPECT_EQ(State().Tt.items[0].Get(), &item.transform);
            EXPECT_EQ(State().LockItem.Get(), &item.transform);
            const int kind = DocherInvent::KindOf(c.item);
            // The slot keeps the item's kind as a number, and that number is also the index of the
            // picture the panel shows for it.
            EXPECT_EQ(State().ajch[0], kind);
            EXPECT_EQ(Find("Canvas/Inventory/Slot0").GetComponent<Image>()->sprite, State().icon[kind]);
        } else {
            // An item out of reach must be untouched: still on the item layer and still under its
            // old parent.
            EXPECT_EQ(item.layer, 10);
            EXPECT_EQ(item.transform.Parent(), &Find("Items").transform);
        }
    }
}

TEST_F(PickUp, SixHeldObjectsStopTheRay) {
    // With five held, the crowbar becomes the sixth. With six held it stays where it is. The count
    // ends at 6 either way, so only the check on the crowbar itself tells the two cases apart.
    for (int held : {5, 6}) {
        Start();
        for (int i = 0; i < held; ++i) GetScene().CreateObject("Stone" + std::to_string(i), &Arm().Object());
        // The stones were put on the arm directly, past the pointing code, so the list has to be
        // built again from the arm's children before the count is right.
        State().RefreshTrans();
        ASSERT_EQ(State().cot, held);
        PointAhead();
        PlaceAhead(Item("Lom"), 1.0f);
        Frames(5);
        EXPECT_EQ(Held(Item("Lom")), held == 5) << held << " held";
        EXPECT_EQ(State().cot, 6) << held << " held";
    }
}

TEST_F(PickUp, AHitOnAnythingElseEmptiesTheSlotList) {
    Start();
    PointAhead();
    Pick("Fonar");
    ASSERT_EQ(State().cot, 1);
    // A crate on the item layer: the list empties though nothing is picked up.
    Find("Crate").transform.SetPosition(Eye() + Vec3{0, 0, 1.2f});
    // The crate is now what the ray meets, since its centre is only 1.2 ahead of the eye.
    Frames(3);
    EXPECT_EQ(State().cot, 0);
    EXPECT_EQ(State().Tt.items[0].Get(), nullptr);
    // Only the list was emptied. The flashlight still hangs on the arm, so a later refresh can
    // list it again.
    EXPECT_EQ(Item("Fonar").transform.Parent(), &Arm());
}

TEST_F(PickUp, TheCrowbarKeepsItsWorldPoseWhileTheOthersSnapToTheHand) {
    for (const char* name : {"Lom", "Fonar", "Vodka", "skotch"}) {
        Start();
        PointAhead();
        GameObject& item = Item(name);
        PlaceAhead(item, 1.2f);
        // The turn of 30 degrees makes the two outcomes differ: an item that keeps its world pose
        // still reads 30, while one that snaps to the hand reads 0 in local angles.
        item.transform.SetEulerAngles({0, 30, 0});
        const Vec3 worldBefore = item.transform.Position();
        Frames(3);
        SCOPED_TRACE(name);
        ASSERT_TRUE(Held(item));
        RigidBody& body = *item.GetComponent<RigidBody>();
        // Gravity off and every axis frozen keep physics from pulling the item away from the arm
        // that carries it.
        EXPECT_FALSE(body.useGravity);
        EXPECT_EQ(body.Constraints(), RigidBody::kFreezeAll);
        if (std::string(name) == "Lom") {
            EXPECT_LT(Distance(item.transform.Position(), worldBefore), 1e-3f);
            EXPECT_NEAR(item.transform.EulerAngles().y, 30, 0.1f);
            // The crowbar carries a capsule collider and the other items a mesh collider, so the
            // check has to ask for the right type; GetComponent would find nothing otherwise.
            EXPECT_TRUE(item.GetComponent<CapsuleCollider>()->isTrigger);
        } else {
            EXPECT_LT(item.transform.LocalPosition().Length(), 1e-5f);
            EXPECT_LT(Distance(item.transform.LocalEulerAngles(), {0, 0, 0}), 1e-3f);
            EXPECT_TRUE(item.GetComponent<MeshCollider>()->isTrigger);
        }
    }
}

TEST_F(PickUp, ChoosingASlotShowsItsPictureAndNameInTheLanguage) {
    struct Case { const char* language; const char* item; int slot; const char* name; const char* picture; };
    // Each level starts with one item picked, so slot 0 is filled and slot 3 is empty. The empty
    // slot has its own picture and its own label in both languages.
    const Case cases[] = {
        {"RU", "Lom", 0, "Урановый Лом", "icons/crowbar.png"},  {"EN", "Lom", 0, "Uranium Scrap", "icons/crowbar.png"},
        {"RU", "Fonar", 0, "Фонарь", "icons/flashlight.png"},   {"EN", "Fonar", 0, "Lamp", "icons/flashlight.png"},
        {"RU", "Vodka", 0, "Вода 40", "icons/bottle.png"},      {"EN", "Vodka", 0, "Water 40", "icons/bottle.png"},
        {"RU", "skotch", 0, "Скотч", "icons/tape.png"},         {"EN", "skotch", 0, "Scotch tape", "icons/tape.png"},
        {"RU", "Lom", 3, "Нет Фото", "icons/empty.png"},        {"EN", "Lom", 3, "No photo", "icons/empty.png"},
        // Neither language: the level's text stays.
        {"", "Lom", 0, "as the level gives it", "icons/crowbar.png"},
    };
    for (const Case& c : cases) {
        // The language goes into the store through the start callback, because the level has to
        // find it there when it reads its settings.
        Start([&](Store& s) { s.SetString(keys::kLanguage, c.language); });
        PointAhead();
        Pick(c.item);
        State().Refresh();
        Choose(c.slot);
        SCOPED_TRACE(std::string(c.language) + " " + c.item + " slot " + std::to_string(c.slot));
        EXPECT_EQ(State().Vibor, c.slot);
        // Kind 0 stands for an empty slot, so choosing one also clears the kind chosen before.
        EXPECT_EQ(State().viborItem, c.slot == 0 ? DocherInvent::KindOf(c.item) : 0);
        EXPECT_EQ(Find("Canvas/Inventory/Chosen").GetComponent<Image>()->sprite, c.picture);
        EXPECT_EQ(Find("Canvas/Inventory/Name").GetComponent<Text>()->text, c.name);
    }
}

// Adds taking in hand to the pick-up helpers. Items are looked up by name because their slots
// shift when something leaves the arm.
class Hand : public PickUp {
protected:
    int SlotOf(const char* name) {
        for (int i = 0; i < DocherInvent::kSlots; ++i)
            if (Transform* t = State().Tt.items[i].Get(); t && t->Object().name == name) return i;
        return -1;
    }
    // The order matters: Choose records the slot, and Viborat then acts on the recorded choice.
    // The item must be in the slot list already, or the helper stops before it chooses anything.
    void TakeInHand(const char* name) {
        const int slot = SlotOf(name);
        ASSERT_GE(slot, 0) << name << " is not in the hand";
        Choose(slot);
        State().Viborat();
    }
};

TEST_F(Hand, FlashlightThenTapeMakesAHeadLampAndThrowingTheTapeDropsBoth) {
    Start();
    PointAhead();
    Pick("Fonar");
    Pick("skotch");
    State().Refresh();
    GameObject& flashlight = Item("Fonar");
    GameObject& tape = Item("skotch");

    TakeInHand("Fonar");
    EXPECT_TRUE(flashlight.ActiveSelf());
    // Taking the tape while the flashlight is in hand joins the two: the flashlight moves from the
    // arm to the head and stays lit, while the tape stays hidden on the arm.
    TakeInHand("skotch");
    EXPECT_TRUE(State().fnr);
    EXPECT_EQ(flashlight.transform.Parent(), &Find("Player/Camera/HedD").transform);
    EXPECT_TRUE(flashlight.ActiveSelf());
    EXPECT_FALSE(tape.ActiveSelf());
    // The flashlight left the hand: only the tape is listed now.
    EXPECT_EQ(State().cot, 1);

    // The panel now shows the tape in the first slot; choose it and throw it away.
    Frames(2);
    // The flashlight was picked first and has left the list, so the tape's slot is looked up
    // afresh and not assumed.
    Choose(SlotOf("skotch"));
    ASSERT_EQ(State().viborItem, 4);
    // One throw must release both objects, although the flashlight is no longer in the slot list
    // and only the tape was chosen.
    State().Vikin();
    const Vec3 spawn = Find("Player/SpawnArm").transform.Position();
    // Both objects must end in the same state: no parent, the item layer, visible, at the spawn
    // point, turned by 45 degrees on each axis, and with a solid collider, gravity and free
    // movement, so that they can fall and be picked up again.
    for (GameObject* o : {&flashlight, &tape}) {
        SCOPED_TRACE(o->name);
        EXPECT_EQ(o->transform.Parent(), nullptr);
        EXPECT_EQ(o->layer, 10);
        EXPECT_TRUE(o->ActiveSelf());
        EXPECT_LT(Distance(o->transform.Position(), spawn), 1e-4f);
        const Vec3 e = o->transform.EulerAngles();
        EXPECT_NEAR(e.x, 45, 0.01f);
        EXPECT_NEAR(e.y, 45, 0.01f);
        EXPECT_NEAR(e.z, 45, 0.01f);
        EXPECT_FALSE(o->GetComponent<MeshCollider>()->isTrigger);
        EXPECT_TRUE(o->GetComponent<RigidBody>()->useGravity);
        EXPECT_EQ(o->GetComponent<RigidBody>()->Constraints(), RigidBody::kFreezeNone);
    }
    // The head lamp flag, the chosen kind and the panel's picture and name are all reset, so
    // nothing still refers to the thrown items.
    EXPECT_FALSE(State().fnr);
    EXPECT_EQ(State().viborItem, 0);
    EXPECT_EQ(State().cot, 0);
    EXPECT_EQ(Find("Canvas/Inventory/Chosen").GetComponent<Image>()->sprite, "icons/empty.png");
    EXPECT_EQ(Find("Canvas/Inventory/Name").GetComponent<Text>()->text, "");
}

TEST_F(Hand, AnotherItemPutsTheHeadLampOutAndTheTapeLightsItAgain) {
    Start();
    PointAhead();
    Pick("Fonar");
    Pick("skotch");
    Pick("Lom");
    State().Refresh();
    TakeInHand("Fonar");
    TakeInHand("skotch");
    ASSERT_TRUE(State().fnr);
    GameObject& flashlight = Item("Fonar");
    // The crowbar only puts the lamp out. The flashlight stays on the head, which is why taking
    // the tape again lights it without the flashlight being chosen once more.
    TakeInHand("Lom");
    EXPECT_FALSE(flashlight.ActiveSelf());
    EXPECT_TRUE(Item("Lom").ActiveSelf());
    TakeInHand("skotch");
    EXPECT_TRUE(flashlight.ActiveSelf());
    EXPECT_FALSE(Item("Lom").ActiveSelf());
    EXPECT_EQ(flashlight.transform.Parent(), &Find("Player/Camera/HedD").transform);
}

// Stand-ins for the world's look scare and level script: the hero state reaches them
// through their bases, found with GetComponent on the linked objects.
class LookScareProbe : public LookScareBase {
public:
    LT_COMPONENT_TYPE(LookScareProbe)
    void Arm(bool armed) override { calls.push_back(armed); }
    // Keeps each call in order, so that a test can check when the scare was armed and not just its
    // last state.
    std::vector<bool> calls;
};
class LevelScriptProbe : public LevelScriptBase {
public:
    LT_COMPONENT_TYPE(LevelScriptProbe)
    void StartVzz() override { ++started; }
    int started = 0;
};

TEST_F(Hand, TheHeadLampArmsTheLinkedLookScareOnlyWhereTheLevelEnablesIt) {
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "not enabled");
        Start();
        GameObject& scare = GetScene().CreateObject("Scare");
        auto& probe = scare.AddComponent<LookScareProbe>();
        State().scra = &scare;
        // The link alone is not enough. With this flag off the linked probe must receive no call
        // at all, not even one that disarms it.
        State().elsTh = enabled;
        PointAhead();
        Pick("Fonar");
        Pick("skotch");
        Pick("Lom");
        State().Refresh();
        TakeInHand("Fonar");
        TakeInHand("skotch");  // the head lamp is made: not yet armed
        TakeInHand("Lom");
        TakeInHand("skotch");  // the head lamp lit again
        // Four choices lead to five calls. The only true comes last, when the tape lights a lamp
        // that had been made before; making the lamp with the second choice does not arm the
        // scare.
        if (enabled) EXPECT_EQ(probe.calls, (std::vector<bool>{false, false, false, false, true}));
        else EXPECT_TRUE(probe.calls.empty());
    }
}

TEST_F(Hand, ALinkedObjectWithoutTheLookScareStopsTheChoice) {
    Start();
    // The object exists but carries no look scare, so the lookup of the component fails and not
    // the link to the object.
    State().scra = &GetScene().CreateObject("NoScare");
    State().elsTh = true;
    PointAhead();
    Pick("Fonar");
    State().Refresh();
    Choose(SlotOf("Fonar"));
    EXPECT_THROW(State().Viborat(), MissingLink);
    // The flashlight is still hidden after the exception, so the choice stopped before the item
    // was shown.
    EXPECT_FALSE(Item("Fonar").ActiveSelf());
}

TEST_F(PickUp, TheRayOnVzzStartsTheLinkedLevelScript) {
    Start();
    GameObject& script = GetScene().CreateObject("Script");
    auto& probe = script.AddComponent<LevelScriptProbe>();
    State().scriptScene1 = &script;
    GameObject& vzz = GetScene().CreateObject("Vzz");
    // The ray needs both the item layer and a collider to meet this object, which is made here and
    // is not part of the level.
    vzz.layer = 10;
    vzz.AddComponent<BoxCollider>();
    PointAhead();
    PlaceAhead(vzz, 1.5f);
    Frames(3);
    // The ray rests on the object for several frames and may start the script more than once, so
    // the check asks for at least one call.
    EXPECT_GE(probe.started, 1);
    EXPECT_EQ(State().cot, 0);  // nothing was taken
}

TEST_F(Hand, ThrowingReleasesTheColliderOfTheItemsKind) {
    for (const char* name : {"Lom", "Vodka"}) {
        Start();
        PointAhead();
        Pick(name);
        State().Refresh();
        TakeInHand(name);
        State().Vikin();
        GameObject& item = Item(name);
        SCOPED_TRACE(name);
        // Picking up turned the collider into a trigger. It must be solid again after the throw,
        // or the item would fall through the floor.
        if (std::string(name) == "Lom") EXPECT_FALSE(item.GetComponent<CapsuleCollider>()->isTrigger);
        else EXPECT_FALSE(item.GetComponent<MeshCollider>()->isTrigger);
        EXPECT_EQ(item.layer, 10);
        EXPECT_EQ(item.transform.Parent(), nullptr);
        // It falls where it was put and can be picked up again.
        Frames(60);
        // The item has dropped below the spawn point after sixty frames, so gravity and free
        // movement really are back.
        EXPECT_LT(item.transform.Position().y, Find("Player/SpawnArm").transform.Position().y);
    }
}

TEST_F(Hand, ThrowingWithNothingChosenDoesNothing) {
    Start();
    PointAhead();
    Pick("Vodka");
    State().Refresh();
    // Only slot 0 is filled, so this choice leaves kind 0 chosen and the throw has nothing to act
    // on. The bottle must stay on the arm, on the layer for held items.
    Choose(2);  // an empty slot
    State().Vikin();
    EXPECT_EQ(Item("Vodka").transform.Parent(), &Arm());
    EXPECT_EQ(Item("Vodka").layer, 11);
}

TEST_F(Hand, OpenRefreshesAndFlipsThePanel) {
    Start();
    PointAhead();
    Pick("Vodka");
    // The picture is wiped first, so finding it again after Open proves that the slots were
    // redrawn and did not merely keep their old content.
    Find("Canvas/Inventory/Slot0").GetComponent<Image>()->sprite = "";
    State().Open();
    EXPECT_TRUE(Find("Canvas/Inventory").ActiveSelf());
    EXPECT_EQ(Find("Canvas/Inventory/Slot0").GetComponent<Image>()->sprite, "icons/bottle.png");
    EXPECT_EQ(Find("Canvas/Inventory/Slot1").GetComponent<Image>()->sprite, "icons/empty.png");
    State().Open();
    EXPECT_FALSE(Find("Canvas/Inventory").ActiveSelf());
    State().Open();
    // Back closes the panel whereas Open switches it, so the panel is opened once more before Back
    // is tried.
    State().Back();
    EXPECT_FALSE(Find("Canvas/Inventory").ActiveSelf());
}

TEST_F(HeroLevel, TheSlotRequestDecidesTheHandAtStart) {
    // "Seve3" hands over to the slot loader, which restores the hand from slot 3 itself.
    struct Case { const char* request; bool newGame; int saveVers; bool levelHand; };
    // "Seve0" starts a new game with its own hand. An empty request and "Seve9", which names no
    // usable slot, leave the items as the level places them. "Seve3" only has its slot number
    // checked here.
    const Case cases[] = {{"Seve0", true, 0, false}, {"", false, 0, true}, {"Seve3", false, 3, false}, {"Seve9", false, 0, true}};
    for (const Case& c : cases) {
        Start([&](Store& s) { s.SetString(keys::kSlotRequest, c.request); });
        SCOPED_TRACE(std::string("request \"") + c.request + "\"");
        DocherInvent& st = State();
        EXPECT_EQ(st.Load, c.request);
        EXPECT_EQ(st.saveVers, c.saveVers);
        EXPECT_EQ(Find("Canvas/Info").ActiveSelf(), c.newGame);
        if (c.levelHand) {
            EXPECT_EQ(st.cot, 0);
            for (const char* name : keys::kItemNames) EXPECT_EQ(Item(name).layer, 10) << name;
        }
        if (!c.newGame) continue;
        EXPECT_EQ(st.cot, 2);
        GameObject& crowbar = Item("Lom");
        GameObject& flashlight = Item("Fonar");
        EXPECT_EQ(st.Tt.items[0].Get(), &crowbar.transform);
        EXPECT_EQ(st.Tt.items[1].Get(), &flashlight.transform);
        // The crowbar is kind 2 in slot 0 and the flashlight kind 1 in slot 1; the four zeros are
        // empty slots.
        EXPECT_EQ(st.ajch, (std::vector<int>{2, 1, 0, 0, 0, 0}));
        for (GameObject* o : {&crowbar, &flashlight}) {
            EXPECT_EQ(o->transform.Parent(), &Arm());
            EXPECT_EQ(o->layer, 11);
            EXPECT_FALSE(o->ActiveSelf());
            // Here the crowbar sits at the hand's origin as well, unlike when it is picked up by
            // pointing, where it keeps its world position.
            EXPECT_LT(o->transform.LocalPosition().Length(), 1e-5f);
            EXPECT_FALSE(o->GetComponent<RigidBody>()->useGravity);
        }
        EXPECT_TRUE(crowbar.GetComponent<CapsuleCollider>()->isTrigger);
        EXPECT_TRUE(flashlight.GetComponent<MeshCollider>()->isTrigger);
        // The new game also puts the bottle at a fixed place, measured from its parent and not in
        // world coordinates.
        const Vec3 bottle = Item("Vodka").transform.LocalPosition();
        EXPECT_NEAR(bottle.x, -17.093f, 1e-3f);
        EXPECT_NEAR(bottle.y, -3.633f, 1e-3f);
        EXPECT_NEAR(bottle.z, 76.9f, 1e-3f);
        EXPECT_EQ(Item("skotch").layer, 10);
        // The information panel closes with its button.
        st.OkInfo();
        EXPECT_FALSE(Find("Canvas/Info").ActiveSelf());
    }
}

TEST_F(HeroLevel, TheHealthBarFollowsHepsWithoutLimitingIt) {
    struct Case { float heps; float fill; };
    // The bar shows a hundredth of the health, held between 0 and 1: 55 gives 0.55, 140 gives a
    // full bar and -20 an empty one.
    for (Case c : {Case{100, 1}, Case{55, 0.55f}, Case{140, 1}, Case{-20, 0}}) {
        Start();
        State().Heps = c.heps;
        Frames(3);
        EXPECT_NEAR(Find("Canvas/Health").GetComponent<Image>()->fillAmount, c.fill, 1e-5f) << c.heps;
        // The limit applies to the picture alone; the health value keeps 140 or -20 unchanged.
        EXPECT_EQ(State().Heps, c.heps);
    }
}

TEST_F(HeroLevel, TheTimeScaleIsAppliedOnceWhenAsked) {
    Start();
    State().TimeSpeed = 0.5f;
    // This flag is the request: the next frames copy TimeSpeed to the engine and clear the flag.
    State().bla = true;
    Frames(2);
    EXPECT_EQ(GetEngine().time.timeScale, 0.5f);
    EXPECT_FALSE(State().bla);
    // TimeSpeed still holds 0.5, so a time scale that stays at 1 over the next frames shows that
    // the value is not applied again without a new request.
    GetEngine().time.timeScale = 1;
    Frames(2);
    EXPECT_EQ(GetEngine().time.timeScale, 1.0f);
}

}  // namespace
}  // namespace lt::test

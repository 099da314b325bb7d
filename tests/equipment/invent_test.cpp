// The six-slot bag: taking items under the last touch point, the slot pictures and names,
// throwing away, and the volume that puts the hero back.
#include <gtest/gtest.h>

#include "equipment/invent.h"
#include "platform/loop/input.h"
#include "platform/physics/rigid_body.h"
#include "world/world_fixture.h"

namespace lt::test::world {
namespace {

// The view looks along +z from (0, 1, 0); the pointer rests on the middle of the screen.
// Items wait 20 m to the side on the bag's layer; a test brings one 1.5 m in front of the
// view. The hand anchor sits below the view.
const char* const kBagLevel = R"(
  {"name": "View", "position": [0, 1, 0], "components": [{"type": "Camera", "fieldOfView": 60}],
   "children": [{"name": "Hand", "position": [0.3, -0.4, 0.5], "rotation": [0, 30, 0],
                 "components": [{"type": "Arm", "inScr": "Bag"}]}]},
  {"name": "Bag", "components": [{"type": "Invent",
     "item": ["Canvas/Bag/S0", "Canvas/Bag/S1", "Canvas/Bag/S2", "Canvas/Bag/S3", "Canvas/Bag/S4", "Canvas/Bag/S5"],
     "GlavItem": "Canvas/Bag/Large", "OposItem": "Canvas/Bag/Name",
     "icon": ["none.png", "flashlight.png", "crowbar.png", "bottle.png", "empty.png"],
     "camer": "View", "mask": 8192, "Arm": "View/Hand", "hzItm": [0, 0, 0, 0, 0, 0], "inve": "Canvas/Bag"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Bag", "active": false, "children": [
      {"name": "S0", "components": [{"type": "Image", "sprite": "empty.png"}]},
      {"name": "S1", "components": [{"type": "Image", "sprite": "empty.png"}]},
      {"name": "S2", "components": [{"type": "Image", "sprite": "empty.png"}]},
      {"name": "S3", "components": [{"type": "Image", "sprite": "empty.png"}]},
      {"name": "S4", "components": [{"type": "Image", "sprite": "empty.png"}]},
      {"name": "S5", "components": [{"type": "Image", "sprite": "empty.png"}]},
      {"name": "Large", "components": [{"type": "Image", "sprite": "empty.png"}]},
      {"name": "Name", "components": [{"type": "Text"}]}]}]},
  {"name": "Lom", "layer": 13, "position": [20, 0, 0], "components": [
     {"type": "RigidBody", "useGravity": false}, {"type": "CapsuleCollider", "radius": 0.1, "height": 0.9, "direction": "X"}]},
  {"name": "Fonar", "layer": 13, "position": [20, 0, 3], "scale": [0.2, 0.2, 0.2], "components": [
     {"type": "RigidBody", "useGravity": false}, {"type": "MeshCollider", "mesh": "box", "convex": true}]},
  {"name": "Vodka", "layer": 13, "position": [20, 0, 6], "scale": [0.2, 0.3, 0.2], "components": [
     {"type": "RigidBody", "useGravity": false}, {"type": "MeshCollider", "mesh": "box", "convex": true}]},
  {"name": "Vodka", "layer": 10, "position": [20, 0, 9], "scale": [0.2, 0.3, 0.2], "components": [
     {"type": "RigidBody", "useGravity": false}, {"type": "MeshCollider", "mesh": "box", "convex": true}]})";

struct Bag {
    LevelHost lv = WorldLevel(kBagLevel);
    Invent& bag() { return lv.Get<Invent>("Bag"); }
    Bag() {
        lv.GetEngine().input.pointer = {640, 360};
        lv.Frame();
    }
    // Brings the `index`-th object of that name in front of the view and lets the bag look.
    GameObject& Offer(const std::string& name, int index = 0) {
        GameObject* o = nullptr;
        int seen = 0;
        for (auto& obj : lv.GetScene().Objects())
            if (obj->name == name && seen++ == index) o = obj.get();
        o->transform.SetPosition({0, 1, 1.5f});
        lv.Frames(2);
        return *o;
    }
    std::string Picture(int slot) { return lv.Get<Image>("Canvas/Bag/S" + std::to_string(slot)).sprite; }
    std::string Large() { return lv.Get<Image>("Canvas/Bag/Large").sprite; }
    std::string Name() { return lv.Get<Text>("Canvas/Bag/Name").text; }
};

TEST(Bag, TakesItemsUnderTheLastTouchPointIntoSlotsInOrder) {
    Bag b;
    GameObject& crowbar = b.Offer("Lom");
    Invent& bag = b.bag();
    Transform& hand = b.lv.Find("View/Hand").transform;
    EXPECT_EQ(crowbar.transform.Parent(), &hand);
    EXPECT_EQ(crowbar.layer, 11);
    EXPECT_TRUE(crowbar.ActiveSelf());  // held in the hand, in sight: nothing hidden for slot 0
    EXPECT_FALSE(crowbar.GetComponent<RigidBody>()->useGravity);
    EXPECT_EQ(crowbar.GetComponent<RigidBody>()->Constraints(), RigidBody::kFreezeAll);
    EXPECT_EQ(b.Picture(0), "crowbar.png");
    EXPECT_EQ(bag.idItm[0], Invent::kCrowbar);
    EXPECT_EQ(bag.namItm, 1);

    GameObject& bottle = b.Offer("Vodka");
    EXPECT_FALSE(crowbar.ActiveSelf());  // the item of the slot before goes out of sight
    EXPECT_FALSE(bottle.ActiveSelf());   // into the bag
    EXPECT_EQ(bottle.transform.Parent(), &hand);
    EXPECT_LT(bottle.transform.LocalPosition().Length(), 1e-5f);
    EXPECT_EQ(b.Picture(1), "bottle.png");
    EXPECT_EQ(bag.namItm, 2);
    EXPECT_EQ(bag.It.items[1].Get(), &bottle);
    EXPECT_EQ(bag.Tt.items[1].Get(), &bottle.transform);
    EXPECT_EQ(bag.cot, 2);

    // An item on another layer is left where it lies.
    GameObject& loose = b.Offer("Vodka", 1);
    EXPECT_EQ(loose.transform.Parent(), nullptr);
    EXPECT_EQ(bag.namItm, 2);
}

TEST(Bag, CastsNoRayWhileTheSlotCounterStandsAtSix) {
    Bag b;
    b.Offer("Lom");
    Invent& bag = b.bag();
    // Every slot filled: the slot search leaves the counter at six.
    for (std::size_t i = 1; i < 6; ++i) bag.It.items[i] = &b.lv.Find("Canvas/Bag/S" + std::to_string(i));
    bag.namItm = 6;
    GameObject& torch = b.Offer("Fonar");
    EXPECT_EQ(torch.transform.Parent(), nullptr);
    EXPECT_EQ(bag.namItm, 6);
}

TEST(Bag, ASlotButtonShowsItsItemsPictureAndName) {
    Bag b;
    b.Offer("Fonar");
    b.Offer("Vodka");
    Invent& bag = b.bag();
    LevelHost::Call(bag, "Itme2");
    EXPECT_EQ(bag.Peredacha, 1);
    EXPECT_EQ(bag.Chto, Invent::kBottle);
    EXPECT_EQ(b.Large(), "bottle.png");
    EXPECT_EQ(b.Name(), "Вода 40");
    LevelHost::Call(bag, "Itme1");
    EXPECT_EQ(b.Name(), "Фонарь");
    LevelHost::Call(bag, "Itme4");  // never filled
    EXPECT_EQ(bag.Chto, 0);
    EXPECT_EQ(b.Large(), "empty.png");
    EXPECT_EQ(b.Name(), "Нет Фото");
}

TEST(Bag, ThrowingAwayWithNothingSelectedDoesNothing) {
    Bag b;
    GameObject& torch = b.Offer("Fonar");
    Invent& bag = b.bag();
    LevelHost::Call(bag, "Vib");  // no slot chosen yet: Chto is 0
    EXPECT_EQ(torch.transform.Parent(), &b.lv.Find("View/Hand").transform);
    LevelHost::Call(bag, "Itme3");  // an empty slot: id 0
    LevelHost::Call(bag, "Vib");
    EXPECT_EQ(torch.transform.Parent(), &b.lv.Find("View/Hand").transform);
    EXPECT_EQ(bag.idItm[0], Invent::kFlashlight);
}

struct Throw {
    const char* name;
    float height;  // above the hand where it starts
};
class BagThrow : public ::testing::TestWithParam<Throw> {};

TEST_P(BagThrow, DropsTheItemBackIntoTheWorldOnTheBagsOwnLayer) {
    Bag b;
    GameObject& o = b.Offer(GetParam().name);
    Invent& bag = b.bag();
    const Transform& hand = b.lv.Find("View/Hand").transform;
    LevelHost::Call(bag, "Itme1");
    LevelHost::Call(bag, "Vib");
    EXPECT_EQ(o.transform.Parent(), nullptr);
    EXPECT_TRUE(o.ActiveSelf());
    EXPECT_EQ(o.layer, Invent::kLooseLayer);
    EXPECT_TRUE(o.GetComponent<RigidBody>()->useGravity);
    EXPECT_EQ(o.GetComponent<RigidBody>()->Constraints(), RigidBody::kFreezeNone);
    EXPECT_LT(Distance(o.transform.Position(), hand.Position() + Vec3{0, GetParam().height, 0}), 1e-4f);
    if (GetParam().height > 0) {
        EXPECT_LT(Angle(o.transform.Rotation(), hand.Rotation()), 1e-3f);
    }
    // The slot is empty again and is the next to fill.
    EXPECT_EQ(bag.idItm[0], Invent::kThrown);
    EXPECT_EQ(bag.It.items[0].Get(), nullptr);
    EXPECT_EQ(b.Picture(0), "empty.png");
    EXPECT_EQ(b.Large(), "empty.png");
    EXPECT_EQ(b.Name(), "");
    EXPECT_EQ(bag.namItm, 0);
    // Its button no longer names the thrown item.
    LevelHost::Call(bag, "Itme1");
    EXPECT_EQ(b.Name(), "Нет Фото");
    EXPECT_EQ(bag.Chto, 0);
}

INSTANTIATE_TEST_SUITE_P(Bag, BagThrow,
                         ::testing::Values(Throw{"Lom", 1.5f}, Throw{"Fonar", 0}, Throw{"Vodka", 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Bag, OpenAndBackShowAndHideThePanel) {
    Bag b;
    LevelHost::Call(b.bag(), "Open");
    EXPECT_TRUE(b.lv.Find("Canvas/Bag").ActiveSelf());
    LevelHost::Call(b.bag(), "Yes");
    EXPECT_TRUE(b.lv.Find("Canvas/Bag").ActiveSelf());
    LevelHost::Call(b.bag(), "Back");
    EXPECT_FALSE(b.lv.Find("Canvas/Bag").ActiveSelf());
}

TEST(PitReturn, AnyBodyEnteringPutsTheHeroAtTheSpotKeepingHisHeading) {
    LevelHost lv = WorldLevel(R"(
      {"name": "Hero", "tag": "Player", "position": [0, 1, 30], "rotation": [0, 70, 0], "components": [
         {"type": "RigidBody", "useGravity": false, "isKinematic": true}, {"type": "CapsuleCollider", "radius": 0.4, "height": 1.8}]},
      {"name": "Pit", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 1, 4]},
                                     {"type": "Geter", "Player": "Hero", "Box": "Ledge"}]},
      {"name": "Ledge", "position": [5, 2, 5]},
      {"name": "Crate", "position": [0, 10, 0], "components": [{"type": "RigidBody", "useGravity": false}, {"type": "BoxCollider"}]})");
    lv.Frame();
    lv.Find("Crate").transform.SetPosition({0, 0, 0});  // not the hero
    lv.Frames(2);
    EXPECT_LT(Distance(lv.Find("Hero").transform.Position(), {5, 2, 5}), 1e-4f);
    EXPECT_NEAR(lv.Find("Hero").transform.EulerAngles().y, 70, 1e-3);
}

}  // namespace
}  // namespace lt::test::world

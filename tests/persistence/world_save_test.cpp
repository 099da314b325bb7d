// The save slots: Saving writes the slot record (rounded poses, health as it is, one block
// per item by its layer), Louding restores it at the next level start; an interrupted save
// leaves the slot as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine_fixture.h"
#include "hero/docher_invent.h"
#include "persistence/keys.h"
#include "support/hero_scene.h"
#include "support/level_host.h"
#include "platform/level/level_loader.h"
#include "platform/math/numbers.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/store/store.h"

namespace lt {
namespace {
using test::LevelHost;

// A fresh game level: the shared hero scene with the four items lying loose.
const std::string kLevel = test::HeroScene({.position = "[2, 1, 3]", .movement = false, .itemsAt = {5, 0.5f, 5},
                                            .floatingItems = false});

struct TempDirectory {
    TempDirectory() {
        char name[] = "/tmp/lintara-save-XXXXXX";
        if (mkdtemp(name)) path = name;
    }
    ~TempDirectory() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

constexpr const char* kItems[] = {"Lom", "Fonar", "Vodka", "skotch"};

// Starts the level; its first frame runs paused, so the start (and a load) is seen before
// any physics step moves a thing.
void StartSaveLevel(LevelHost& rig) {
    rig.LoadText(kLevel);
    rig.GetEngine().time.timeScale = 0;
    rig.Frame();
    rig.GetEngine().time.timeScale = 1;
}
// By path, or by name for the items, which move between the world and the hand.
GameObject& Named(LevelHost& rig, const std::string& path) {
    if (GameObject* o = rig.TryFind(path)) return *o;
    for (auto& o : rig.GetScene().Objects())
        if (o->name == path) return *o;
    throw std::runtime_error("no object " + path);
}
DocherInvent& State(LevelHost& rig) { return rig.Get<DocherInvent>("Player"); }
Transform& HandOf(LevelHost& rig) { return Named(rig, "Player/Camera/Arm").transform; }
// Saves through the loop's guard, as the confirmation button's call runs.
void SaveInto(LevelHost& rig, int slot) {
    State(rig).Saver = slot;
    rig.GetScene().Invoke(State(rig), [&] { State(rig).Savet(); });
}

// Every key a slot may hold, with its value, absent keys left out.
std::map<std::string, std::string> SlotKeys(const Store& s, int n) {
    std::map<std::string, std::string> keys;
    auto f = [&](const std::string& k) { if (s.HasKey(k)) keys[k] = FormatFloat(s.GetFloat(k)); };
    auto i = [&](const std::string& k) { if (s.HasKey(k)) keys[k] = std::to_string(s.GetInt(k)); };
    f(keys::SlotHealth(n));
    i(keys::SlotUsed(n));
    i(keys::SlotLevel(n));
    for (const char* axis : {"X", "Y", "Z", "YR"}) f(keys::SlotPlayer(n, axis));
    for (const char* item : kItems) {
        i(keys::SlotItem(n, item));
        for (const char* suffix : {"X", "Y", "Z", "XR", "YR", "ZR"}) f(keys::SlotItem(n, item, suffix));
    }
    return keys;
}

// The scene as the player leaves it: crowbar in the hand, flashlight taped to the head,
// the bottle loose at a pose with more than three decimals, the tape loose.
void Arrange(LevelHost& rig) {
    GameObject& lom = Named(rig, "Lom");
    lom.transform.SetParent(&HandOf(rig), true);
    lom.layer = DocherInvent::kHeldLayer;
    GameObject& fonar = Named(rig, "Fonar");
    fonar.transform.SetParent(&Named(rig, "Player/Camera/HedD").transform, true);
    fonar.layer = DocherInvent::kHeldLayer;
    Named(rig, "Vodka").transform.SetPosition({1.23456f, 0.9996f, -7.0004f});
    Named(rig, "Vodka").transform.SetEulerAngles({10.12345f, 45.6789f, 0});
    Named(rig, "skotch").transform.SetPosition({-3.5f, 0.25f, 12});
    GameObject& hero = Named(rig, "Player");
    hero.transform.SetPosition({4.56789f, 1.0001f, -2.22222f});
    hero.transform.SetEulerAngles({10, 123.45678f, 5});  // a tilt the save does not keep
    State(rig).Heps = 57.123456f;
}

TEST(WorldSave, SavingWritesTheSlotRecord) {
    LevelHost rig;
    StartSaveLevel(rig);
    Arrange(rig);
    const float yaw = Named(rig, "Player").transform.EulerAngles().y;
    const Vec3 bottleAngles = Named(rig, "Vodka").transform.EulerAngles();
    SaveInto(rig, 3);

    const Store& s = rig.GetStore();
    EXPECT_EQ(s.GetFloat("Heps3"), 57.123456f) << "health is not rounded";
    EXPECT_EQ(s.GetInt("Save3"), 1);
    EXPECT_EQ(s.GetInt("SceneOpen3"), 1);
    struct Rounded {
        const char* key;
        float expected;
    };
    const Rounded rounded[] = {
        {"Save3PlayerX", 4.568f}, {"Save3PlayerY", 1.0f}, {"Save3PlayerZ", -2.222f},
        {"Save3PlayerYR", RoundThroughText3(yaw)},
        {"SaveItm3VodkaX", 1.235f}, {"SaveItm3VodkaY", 1.0f}, {"SaveItm3VodkaZ", -7.0f},
        {"SaveItm3VodkaXR", RoundThroughText3(bottleAngles.x)}, {"SaveItm3VodkaYR", RoundThroughText3(bottleAngles.y)},
        {"SaveItm3VodkaZR", RoundThroughText3(bottleAngles.z)},
        {"SaveItm3skotchX", -3.5f}, {"SaveItm3skotchY", 0.25f}, {"SaveItm3skotchZ", 12.0f},
    };
    for (const Rounded& r : rounded) {
        SCOPED_TRACE(r.key);
        EXPECT_EQ(s.GetFloat(r.key), r.expected);
    }
    EXPECT_NEAR(s.GetFloat("Save3PlayerYR"), 123.457f, 0.001f);
    // Held items (the taped flashlight too) keep only their flag.
    for (const char* held : {"Lom", "Fonar"}) {
        SCOPED_TRACE(held);
        EXPECT_TRUE(s.HasKey(keys::SlotItem(3, held)));
        EXPECT_EQ(s.GetInt(keys::SlotItem(3, held)), 0);
        EXPECT_FALSE(s.HasKey(keys::SlotItem(3, held, "X")));
    }
    EXPECT_EQ(s.GetInt("SaveItm3Vodka"), 1);
    EXPECT_EQ(s.GetInt("SaveItm3skotch"), 1);
    EXPECT_TRUE(SlotKeys(s, 4).empty()) << "no other slot is touched";
}

TEST(WorldSave, LoadingRestoresTheHeroAndEveryItem) {
    LevelHost rig;
    StartSaveLevel(rig);
    Arrange(rig);
    SaveInto(rig, 3);
    const float yaw = rig.GetStore().GetFloat("Save3PlayerYR");

    rig.GetStore().SetString(keys::kSlotRequest, keys::SlotRequest(3));
    StartSaveLevel(rig);
    DocherInvent& st = State(rig);
    EXPECT_EQ(st.saveVers, 3);
    EXPECT_EQ(st.Heps, 57.123456f);
    Transform& hero = Named(rig, "Player").transform;
    EXPECT_EQ(hero.Position(), (Vec3{4.568f, 1.0f, -2.222f}));
    const Vec3 e = hero.EulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3f) << "a pure yaw";
    EXPECT_NEAR(e.z, 0, 1e-3f);
    EXPECT_NEAR(e.y, yaw, 1e-3f);

    // Crowbar and the taped flashlight: hidden in the hand, listed in the slot list.
    for (const char* held : {"Lom", "Fonar"}) {
        SCOPED_TRACE(held);
        GameObject& o = Named(rig, held);
        EXPECT_EQ(o.transform.Parent(), &HandOf(rig));
        EXPECT_FALSE(o.ActiveSelf());
        EXPECT_EQ(o.layer, DocherInvent::kHeldLayer);
        EXPECT_EQ(o.transform.LocalPosition(), (Vec3{0, 0, 0}));
        EXPECT_FALSE(o.GetComponent<RigidBody>()->useGravity);
        EXPECT_EQ(o.GetComponent<RigidBody>()->Constraints(), RigidBody::kFreezeAll);
    }
    EXPECT_TRUE(Named(rig, "Lom").GetComponent<CapsuleCollider>()->isTrigger);
    EXPECT_TRUE(Named(rig, "Fonar").GetComponent<MeshCollider>()->isTrigger);
    EXPECT_EQ(Named(rig, "Fonar").transform.LocalEulerAngles(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(st.fnr) << "the head lamp is off after a load";
    EXPECT_EQ(st.cot, 2);
    EXPECT_EQ(st.Tt.items[0].Get(), &Named(rig, "Lom").transform);
    EXPECT_EQ(st.Tt.items[1].Get(), &Named(rig, "Fonar").transform);
    EXPECT_EQ(st.ajch[0], 2);
    EXPECT_EQ(st.ajch[1], 1);

    // Loose items: at their rounded poses, still loose.
    GameObject& vodka = Named(rig, "Vodka");
    EXPECT_EQ(vodka.transform.Position(), (Vec3{1.235f, 1.0f, -7.0f}));
    EXPECT_NEAR(vodka.transform.EulerAngles().y, 45.679f, 2e-3f);
    EXPECT_EQ(vodka.layer, DocherInvent::kLooseLayer);
    EXPECT_EQ(vodka.transform.Parent(), &Named(rig, "Items").transform) << "where the loose items lie";
    EXPECT_TRUE(vodka.ActiveSelf());
    EXPECT_EQ(Named(rig, "skotch").transform.Position(), (Vec3{-3.5f, 0.25f, 12}));

    // The request stays: the next game level restores the same slot again.
    EXPECT_EQ(rig.GetStore().GetString(keys::kSlotRequest), "Seve3");
}

TEST(WorldSave, ASlotWithoutKeysPutsTheHeroAtTheOriginAndEveryItemInTheHand) {
    LevelHost rig;
    rig.GetStore().SetString(keys::kSlotRequest, keys::SlotRequest(5));
    StartSaveLevel(rig);
    EXPECT_EQ(State(rig).Heps, 0);
    EXPECT_EQ(Named(rig, "Player").transform.Position(), (Vec3{0, 0, 0}));
    EXPECT_NEAR(Named(rig, "Player").transform.EulerAngles().y, 0, 1e-3f);
    for (const char* item : kItems) {
        SCOPED_TRACE(item);
        EXPECT_EQ(Named(rig, item).transform.Parent(), &HandOf(rig));
        EXPECT_EQ(Named(rig, item).layer, DocherInvent::kHeldLayer);
    }
    EXPECT_EQ(State(rig).cot, 4);
}

TEST(WorldSave, AnItemOnAnotherLayerWritesNothing) {
    LevelHost rig;
    StartSaveLevel(rig);
    Named(rig, "skotch").layer = 0;
    SaveInto(rig, 2);
    EXPECT_FALSE(rig.GetStore().HasKey("SaveItm2skotch"));
    EXPECT_FALSE(rig.GetStore().HasKey("SaveItm2skotchX"));
    EXPECT_EQ(rig.GetStore().GetInt("SaveItm2Vodka"), 1);
}

// A save that stops at a missing link takes all of its keys back, on the disk too.
TEST(WorldSave, AnInterruptedSaveLeavesTheSlotAsItWas) {
    TempDirectory dir;
    std::map<std::string, std::string> before, emptyBefore;
    {
        LevelHost rig(test::LevelHostDef{.dataDir = dir.path});
        StartSaveLevel(rig);
        SaveInto(rig, 3);  // the old record: everything loose where the level puts it
        rig.Seconds(0.05f);
        before = SlotKeys(rig.GetStore(), 3);
        ASSERT_FALSE(before.empty());
        emptyBefore = SlotKeys(rig.GetStore(), 6);

        Arrange(rig);
        State(rig).itemSave.items[2].Clear();  // the bottle's link is lost
        rig.GetEngine().diag.Clear();
        SaveInto(rig, 3);
        SaveInto(rig, 6);
        EXPECT_NE(test::Joined(rig.GetEngine().diag.Lines()).find("itemSave"), std::string::npos)
            << "the loop still reports the missing link";
        EXPECT_EQ(SlotKeys(rig.GetStore(), 3), before);
        EXPECT_EQ(SlotKeys(rig.GetStore(), 6), emptyBefore) << "an empty slot stays empty";
        rig.Seconds(0.05f);
    }
    LevelHost reopened(test::LevelHostDef{.dataDir = dir.path});
    EXPECT_EQ(SlotKeys(reopened.GetStore(), 3), before);
    EXPECT_FALSE(reopened.GetStore().HasKey("Save6"));
}

}  // namespace
}  // namespace lt

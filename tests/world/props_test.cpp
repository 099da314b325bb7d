// The small props: doors, wires, the battery holder, the way out, the launcher, the
// facing and random-look props and the one-time switch.
#include <gtest/gtest.h>

#include <cmath>

#include "equipment/inventure.h"
#include "persistence/keys.h"
#include "platform/loop/random.h"
#include "platform/render/animator.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/store/store.h"
#include "presentation/plezz.h"
#include "world/dor.h"
#include "world/iiii_inssa.h"
#include "world/otob_el.h"
#include "world/pult.h"
#include "world/rpg.h"
#include "world/textr_nav.h"
#include "world_fixture.h"

namespace lt::test::world {
namespace {

// The hero, far from every volume until a test moves him to the origin.
const char* const kHero = R"({"name": "Hero", "tag": "Player", "position": [0, 1, 40], "components": [
    {"type": "RigidBody", "useGravity": false, "isKinematic": true}, {"type": "CapsuleCollider", "radius": 0.4, "height": 1.8},
    {"type": "Inventure"}]})";
// Puts the hero first and joins the other objects with a comma, so the argument must be at least
// one JSON object with no comma in front.
std::string WithHero(const std::string& objects) { return std::string(kHero) + ", " + objects; }
// The volumes in these levels are centred on the origin, so this places the hero inside them and
// runs one frame for the entry to be noticed.
void Enter(LevelHost& lv) { lv.Find("Hero").transform.SetPosition({0, 1, 0}); lv.Frame(); }
void Leave(LevelHost& lv) { lv.Find("Hero").transform.SetPosition({0, 1, 40}); lv.Frame(); }

// One door: the yaw it starts from, whether it is told to open, and whether it should turn at all.
// A door that is told to open still stays put at 55 or less.
struct Swing {
    const char* name;
    float startYaw;
    bool opened;      // Ope() called
    bool moves;
};
class DoorSwing : public ::testing::TestWithParam<Swing> {};

// The door turns 40 degrees a second towards smaller yaw, so 5 frames take it from 90 to 86. It
// stops in the first frame that brings it to 55 or below, which may overshoot by up to one frame's
// turn of 0.8 degrees.
TEST_P(DoorSwing, SwingsDownTo55WhenOpenedAndStopsThere) {
    const Swing& c = GetParam();
    LevelHost lv = WorldLevel(R"({"name": "Door", "rotation": [0, )" + std::to_string(c.startYaw) +
                  R"(, 0], "components": [{"type": "Dor", "speedOpen": 40}]})");
    Dor& door = lv.Get<Dor>("Door");
    Transform& t = lv.Find("Door").transform;
    lv.Frame();
    // Read back from the transform, because angles come out between 0 and 360: a start of -10 is
    // compared as 350.
    const float start = t.EulerAngles().y;
    if (c.opened) LevelHost::Call(door, "Ope");
    lv.Frames(5);
    const float early = t.EulerAngles().y;
    if (!c.moves) {
        EXPECT_NEAR(early, start, 1e-3);
        // A door that should not move gets 10 s more, so that a slow drift would show too.
        lv.Frames(500);
        EXPECT_NEAR(t.EulerAngles().y, start, 1e-3);
        return;
    }
    EXPECT_NEAR(early, start - 5 * 40 * kStep, 1e-2);
    lv.Frames(1000);  // 20 s: long enough from anywhere
    const float end = t.EulerAngles().y;
    EXPECT_LE(end, 55 + 1e-3);
    EXPECT_GT(end, 55 - 40 * kStep - 1e-3);  // at 55 or just below
    // Two more seconds must leave the angle exactly as it was, which shows that the door has
    // stopped for good.
    lv.Frames(100);
    EXPECT_FLOAT_EQ(t.EulerAngles().y, end);
}

// -10 reads as 350, which is above 55, so that door swings the long way round, through 295 degrees
// in about 7.4 s. 55 itself counts as already open.
INSTANTIATE_TEST_SUITE_P(Door, DoorSwing,
                         ::testing::Values(Swing{"From90", 90, true, true}, Swing{"Closed", 90, false, false},
                                           Swing{"At55", 55, true, false}, Swing{"At30", 30, true, false},
                                           Swing{"AtMinus10", -10, true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(OneTimeSwitch, OfffHidesOnlyTheFirstTime) {
    LevelHost lv = WorldLevel(R"({"name": "Switch", "components": [{"type": "IIIInssa", "gm": "Grate"}]}, {"name": "Grate"})");
    lv.Frame();
    IIIInssa& s = lv.Get<IIIInssa>("Switch");
    LevelHost::Call(s, "Offf");
    EXPECT_FALSE(lv.Find("Grate").ActiveSelf());
    EXPECT_FALSE(s.b);
    // Shown again by hand, since otherwise a second call that did nothing would look the same as
    // one that hid the grate again.
    lv.Find("Grate").SetActive(true);
    LevelHost::Call(s, "Offf");
    EXPECT_TRUE(lv.Find("Grate").ActiveSelf());
}

class BatteryHolder : public ::testing::TestWithParam<float> {};

// The limit of 15 is included: 15 gives the battery away and 15.01 does not. Giving it away means
// that the cover takes both the position and the rotation of "Open".
TEST_P(BatteryHolder, GivesItselfAwayOnlyAtLowCharge) {
    const float charge = GetParam();
    LevelHost lv = WorldLevel(WithHero(R"(
      {"name": "Holder", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
                                        {"type": "CachBet", "thr": "Cover", "mast": "Open"}]},
      {"name": "Cover", "position": [1, 0, 0]},
      {"name": "Open", "position": [1, 0.5, 0.3], "rotation": [0, 0, 70]})"));
    lv.Frame();
    // Set after the first frame and before the hero enters, so that the holder finds this charge
    // at the moment of entry.
    lv.Get<Inventure>("Hero").Betere = charge;
    Enter(lv);
    lv.Frame();
    const bool low = charge <= 15;
    Transform& cover = lv.Find("Cover").transform;
    // Comparing with low checks both outcomes in one line: at a higher charge the cover has to
    // stay at (1, 0, 0), about 0.58 away from the open place.
    EXPECT_EQ(Distance(cover.Position(), {1, 0.5f, 0.3f}) < 1e-4f, low);
    EXPECT_EQ(Angle(cover.Rotation(), Quat::Euler(0, 0, 70)) < 1e-3f, low);
}

// Test names can't hold a decimal point and must differ. Multiplying by 100 gives 1500 and 1501,
// where a plain cast would give 15 for both.
INSTANTIATE_TEST_SUITE_P(Props, BatteryHolder, ::testing::Values(0.0f, 15.0f, 15.01f, 60.0f),
                         [](const auto& p) { return "Charge" + std::to_string(static_cast<int>(p.param * 100)); });

// Walks through the states in order: On does nothing while the hero is away, his entry lights the
// wire by itself, Off and On work while he is there, and his leaving puts it out.
TEST(LiveWire, ShowsNearTheHeroAndSwitchesOnlyThen) {
    LevelHost lv = WorldLevel(WithHero(R"(
      {"name": "Wire", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
                                      {"type": "OtobEl", "lnr": "Wire/Spark", "elect": "Wire/Glow", "fn": "Hook", "prvd": "Wire/End"}],
       "children": [{"name": "Spark", "components": [{"type": "LineRenderer", "enabled": false}]},
                    {"name": "Glow", "components": [{"type": "MeshRenderer", "enabled": false}]},
                    {"name": "End"}]},
      {"name": "Hook", "position": [0.5, 2, 0.3]})"));
    lv.Frame();
    OtobEl& wire = lv.Get<OtobEl>("Wire");
    // The spark line and the glow have to switch together, so each reading also checks that they
    // agree.
    auto shown = [&] {
        const bool line = lv.Get<LineRenderer>("Wire/Spark").enabled, glow = lv.Get<MeshRenderer>("Wire/Glow").enabled;
        EXPECT_EQ(line, glow);
        return line;
    };
    // One frame has already pulled the wire's end from its own place to the hook.
    EXPECT_LT(Distance(lv.Find("Wire/End").transform.Position(), {0.5f, 2, 0.3f}), 1e-5f);
    LevelHost::Call(wire, "On");
    EXPECT_FALSE(shown());  // the hero is not there
    Enter(lv);
    EXPECT_TRUE(wire.b);
    EXPECT_TRUE(shown());
    LevelHost::Call(wire, "Off");
    EXPECT_FALSE(shown());
    LevelHost::Call(wire, "On");
    EXPECT_TRUE(shown());
    Leave(lv);
    EXPECT_FALSE(wire.b);
    EXPECT_FALSE(shown());
}

// The line gets one point for each object in tr. B is moved after the first frame, so the points
// must be copied again later and not just at the start, while C keeps its place.
TEST(HangingWire, ItsPointsFollowTheListedObjects) {
    LevelHost lv = WorldLevel(R"({"name": "Wire", "components": [{"type": "LineRenderer"}, {"type": "Provod", "tr": ["A", "B", "C"], "lr": "Wire"}]},
                     {"name": "A", "position": [0, 3, 0]}, {"name": "B", "position": [1, 2.5, 0]}, {"name": "C", "position": [2, 3, 0]})");
    lv.Frame();
    LineRenderer& line = lv.Get<LineRenderer>("Wire");
    ASSERT_EQ(line.PositionCount(), 3);
    lv.Find("B").transform.SetPosition({1, 1, 1});
    lv.Frame();
    EXPECT_LT(Distance(line.GetPosition(1), {1, 1, 1}), 1e-5f);
    EXPECT_LT(Distance(line.GetPosition(2), {2, 3, 0}), 1e-5f);
}

TEST(WayOut, StoresTheRatingCountdownAndLoadsLevel2BehindALoadingScreen) {
    LevelHost lv = WorldLevel(WithHero(R"(
      {"name": "Rating", "components": [{"type": "Plezz", "ot": 300, "dov": 300}]},
      {"name": "Exit", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
                                      {"type": "LoagGam", "pldr": "Rating"}, {"type": "Zagruzka", "ekran": "Loading"}]},
      {"name": "Loading", "active": false})"));
    // Level 2 has to exist before the hero reaches the exit, and its one object serves to prove
    // that this level was loaded.
    lv.WriteLevel(2, LevelText(R"({"name": "Range"})"));
    lv.Frames(10);
    // Taken before the entry, because the object holding the countdown goes with the old level.
    // The stored value may differ by the frame or so that runs in between, hence the tolerance of
    // 0.1.
    const float countdown = lv.Get<Plezz>("Rating").Timmer;
    lv.Find("Hero").transform.SetPosition({0, 1, 0});
    lv.Frame();
    EXPECT_EQ(lv.GetEngine().app.LevelIndex(), 2);
    EXPECT_NE(lv.TryFind("Range"), nullptr);
    EXPECT_NEAR(lv.GetEngine().GetStore().GetFloat(keys::kRatingTimer), countdown, 0.1f);
}

// The crate goes into the volume first and is given two frames, so a screen that answered to any
// body would already be showing. The hero then needs a single frame.
TEST(WayOut, TheLoadingScreenShowsInTheFrameOfTheEntryAndOnlyForTheHero) {
    LevelHost lv = WorldLevel(WithHero(R"(
      {"name": "Exit", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
                                      {"type": "Zagruzka", "ekran": "Loading"}]},
      {"name": "Loading", "active": false},
      {"name": "Crate", "position": [0, 0, 20], "components": [{"type": "RigidBody", "useGravity": false}, {"type": "BoxCollider"}]})"));
    lv.Frame();
    lv.Find("Crate").transform.SetPosition({0, 0, 0});
    lv.Frames(2);
    EXPECT_FALSE(lv.Find("Loading").ActiveSelf());
    Enter(lv);
    EXPECT_TRUE(lv.Find("Loading").ActiveSelf());
}

// Builds the desk with its controls hidden and the hero away, so both tests start from the same
// state.
LevelHost DeskLevel() {
    return WorldLevel(WithHero(R"(
      {"name": "Desk", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}, {"type": "Pult", "panel": "Controls"}]},
      {"name": "Controls", "active": false})"));
}

TEST(ControlDesk, ShowsItsControlsWhileTheHeroStandsThere) {
    LevelHost lv = DeskLevel();
    lv.Frame();
    Enter(lv);
    EXPECT_TRUE(lv.Find("Controls").ActiveSelf());
    Leave(lv);
    EXPECT_FALSE(lv.Find("Controls").ActiveSelf());
}

// Off is called while the hero is still in the volume, and he then leaves and enters again. The
// second entry is the one that would bring the controls back if the desk did not remember being
// spent.
TEST(ControlDesk, OnceSpentItsControlsGoAndStayGone) {
    LevelHost lv = DeskLevel();
    lv.Frame();
    Enter(lv);
    LevelHost::Call(lv.Get<Pult>("Desk"), "Off");
    EXPECT_FALSE(lv.Find("Controls").ActiveSelf()) << "gone while the hero still stands there";
    Leave(lv);
    Enter(lv);
    EXPECT_FALSE(lv.Find("Controls").ActiveSelf()) << "not back when he comes again";
}

// The launcher starts with b set, which selects Racet1, and Per changes over to the other rocket.
// Two calls of Agon with no frame between them give two copies, so there is no waiting time
// between shots. The launcher stands at the origin, which makes the muzzle's local place its world
// place as well.
TEST(Launcher, FiresTheChosenRocketFromTheMuzzle) {
    LevelHost lv = WorldLevel(R"({"name": "Launcher", "components": [{"type": "RPG", "Racet1": "Flare", "Racet2": "Heavy", "Dulo": "Launcher/Muzzle", "b": true}],
                      "children": [{"name": "Muzzle", "position": [0, 1.2, 0.8], "rotation": [-80, 0, 0]}]})",
                  R"({"name": "Flare"}, {"name": "Heavy"})");
    lv.Frame();
    RPG& rpg = lv.Get<RPG>("Launcher");
    LevelHost::Call(rpg, "Agon");
    ASSERT_EQ(lv.Count("Flare"), 1);
    EXPECT_LT(Distance(lv.Last("Flare")->transform.Position(), {0, 1.2f, 0.8f}), 1e-5f);
    EXPECT_LT(Angle(lv.Last("Flare")->transform.Rotation(), Quat::Euler(-80, 0, 0)), 1e-3f);
    LevelHost::Call(rpg, "Per");
    LevelHost::Call(rpg, "Agon");
    LevelHost::Call(rpg, "Agon");
    EXPECT_EQ(lv.Count("Flare"), 1);
    EXPECT_EQ(lv.Count("Heavy"), 2);
}

// The fields text is pasted straight after the component's type, so it must start with a comma or
// be empty.
struct Facing {
    const char* type;
    const char* fields;  // the prop's links; the hero stands at (0, 1, 40)
    const char* turned;  // the object that turns
};
class FacingProp : public ::testing::TestWithParam<Facing> {};

// The hero is moved after the first frame, so a prop that turned only once at the start would
// fail. The limit of 0.9999 allows about 0.8 degrees. The bust stands 0.5 higher than its target,
// which calls for about 2.2 degrees of pitch, so turning by yaw alone is not enough for it.
TEST_P(FacingProp, KeepsItsObjectTurnedToItsTarget) {
    const Facing& c = GetParam();
    LevelHost lv = WorldLevel(WithHero(std::string(R"({"name": "Prop", "position": [3, 1, 0], "components": [{"type": ")") + c.type +
                           R"(")" + c.fields + "}]}, " + R"({"name": "Bust", "position": [-2, 1.5, 5]})"));
    lv.Frame();
    lv.Find("Hero").transform.SetPosition({10, 1, 10});
    lv.Frame();
    const Transform& t = lv.Find(c.turned).transform;
    EXPECT_GT(Dot(t.Forward(), (Vec3{10, 1, 10} - t.Position()).Normalized()), 0.9999f);
}

// Looool has no links: it finds the hero without being told and turns itself, while the other two
// turn the bust.
INSTANTIATE_TEST_SUITE_P(Props, FacingProp,
                         ::testing::Values(Facing{"Looool", "", "Prop"},
                                           Facing{"Terggg", R"(, "th": "Bust", "targ": "Hero")", "Bust"},
                                           Facing{"Smotru", R"(, "player": "Hero", "th": "Bust")", "Bust"}),
                         [](const auto& p) { return std::string(p.param.type); });

// Each block copies the engine's random source before the first frame and then makes the same draw
// from the copy. This works as long as the prop's draw is the first one from that source, so
// another random draw at the start of the level would break the expected values.
TEST(RandomLook, TentColourPosterPictureAndAnimationStartComeFromTheSharedSource) {
    {
        LevelHost lv = WorldLevel(R"({"name": "Materials", "components": [{"type": "MaterialDef", "name": "Canvas"}]},
                         {"name": "Tent", "components": [{"type": "MeshRenderer", "materials": ["Canvas"]}, {"type": "Palat"}]})");
        Random next = lv.GetEngine().random;
        lv.Frame();
        // Only the hue is drawn; saturation and brightness are fixed. The float arguments matter,
        // since whole numbers would draw an integer.
        const Color expected = Color::FromHSV(next.Range(0.0f, 1.0f), 0.44f, 0.82f);
        EXPECT_EQ(lv.Get<MeshRenderer>("Tent").DrawnMaterial(0).color, expected);
        EXPECT_EQ(lv.Get<MeshRenderer>("Tent").SharedMaterialAt(0).color, Color(1, 1, 1, 1));  // the others keep theirs
    }
    // Several seeds are tried so that the check does not rest on a single picture.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        LevelHost lv = WorldLevel(R"({"name": "Materials", "components": [{"type": "MaterialDef", "name": "Posters", "textureScale": [0.125, 1]}]},
                         {"name": "Poster", "components": [{"type": "MeshRenderer", "materials": ["Posters"]}, {"type": "TextrNav"}]})",
                      "", seed);
        Random next = lv.GetEngine().random;
        lv.Frame();
        // Drawn as a whole number and used as an index into the offsets. The texture scale of
        // 0.125 shows an eighth of the sheet at a time.
        const int k = next.Range(0, 8);
        EXPECT_EQ(lv.Get<TextrNav>("Poster").mt, "Posters");
        const Vec2 offset = lv.Get<MeshRenderer>("Poster").DrawnMaterial(0).textureOffset;
        EXPECT_FLOAT_EQ(offset.x, TextrNav::kOffsets[k]);
        EXPECT_FLOAT_EQ(offset.y, 0);
    }
    {
        // The animator lists "Defolt" as a parameter, and the prop fills it with a draw between 0
        // and 1 in the first frame.
        LevelHost lv = WorldLevel(R"({"name": "Fan", "components": [{"type": "Animator", "parameters": ["Defolt"]}, {"type": "AnimRand", "an": "Fan"}]})");
        Random next = lv.GetEngine().random;
        lv.Frame();
        EXPECT_FLOAT_EQ(lv.Get<Animator>("Fan").GetFloat("Defolt"), next.Range(0.0f, 1.0f));
    }
}

}  // namespace
}  // namespace lt::test::world

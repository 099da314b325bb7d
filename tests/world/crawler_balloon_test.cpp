// The crawler on its five waypoints and its chance trigger; the balloon rising on its
// string and bursting once.
#include <gtest/gtest.h>

#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "world/loom_byy.h"
#include "world/polz.h"
#include "world/shar_whn.h"
#include "world/trger_shar.h"
#include "support/level_host.h"

namespace lt::test::world {
namespace {

// The legs after the first waypoint are 2, 4, 4 and 6 m long. The crawler begins at (9, 9, 9), off
// the path, so being placed on W1 shows. The hero is kinematic and without gravity, so he stays
// where a test puts him, and he begins 50 m from the trigger volume. The crowbar needs no
// components because only its active state matters.
const char* const kCrawlLevel = R"({"objects": [
  {"name": "Hero", "tag": "Player", "position": [0, 1, -50],
   "components": [{"type": "RigidBody", "isKinematic": true, "useGravity": false},
                  {"type": "CapsuleCollider", "radius": 0.3, "height": 1.6}]},
  {"name": "W1", "position": [0, 0, 10], "rotation": [0, 180, 0]},
  {"name": "W2", "position": [2, 0, 10], "rotation": [0, 90, 0]},
  {"name": "W3", "position": [2, 0, 14]},
  {"name": "W4", "position": [-2, 0, 14], "rotation": [0, -90, 0]},
  {"name": "W5", "position": [-2, 0, 20]},
  {"name": "Crawler", "position": [9, 9, 9]},
  {"name": "Shadow", "active": false},
  {"name": "Path", "components": [
     {"type": "Polz", "t1": "W1", "t2": "W2", "t3": "W3", "t4": "W4", "t5": "W5", "boo": "Crawler", "bo": "Shadow", "Speed": 1}]},
  {"name": "Crowbar"},
  {"name": "Corner", "position": [0, 1, 0],
   "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
                  {"type": "LoomByy", "plz": "Path", "Lom": "Crowbar"}]}
]})";

// Being a LevelHost itself, the fixture lets tests call Step or Find directly. The test framework
// builds a new one for each test, so each starts from a freshly loaded level.
class Crawl : public ::testing::Test, public LevelHost {
public:
    Crawl() : LevelHost(kCrawlLevel) {}
    Polz& P() { return Get<Polz>("Path"); }
    Vec3 At() { return Find("Crawler").transform.Position(); }
};

TEST_F(Crawl, CrawlsTheFiveWaypointsFasterLegByLegAndStaysAtTheLast) {
    Step();
    P().Str();
    EXPECT_EQ(At(), (Vec3{0, 0, 10}));
    EXPECT_LT(Angle(Find("Crawler").transform.Rotation(), Quat::Euler(0, 180, 0)), 0.01f);
    Step();  // leg 0 ends at once: the figure stands on the first waypoint
    EXPECT_TRUE(Shown("Shadow"));
    EXPECT_EQ(P().sw, 1);
    EXPECT_FLOAT_EQ(P().Speed, 2);

    // Indexed by the leg that was under way before the step. Entry 0 is not reached in this loop,
    // since leg 0 has already ended above and is why legs starts at 1.
    const float legSpeed[] = {2, 2, 2.5f, 3, 4};
    int legs = 1;
    for (int i = 0; i < 1000 && P().Act; ++i) {
        const int leg = P().sw;
        const float speed = P().Speed;
        const Vec3 before = At();
        Step();
        // A step moves at the speed it finds and sets the leg's own speed for the next one, so the
        // limit uses the value read beforehand. The first step of leg 2 covers at most 2 * 0.02 =
        // 0.04 m and leaves the speed at 2.5.
        EXPECT_LE(Distance(before, At()), speed * 0.02f + 1e-4f) << "leg " << leg;
        EXPECT_FLOAT_EQ(P().Speed, legSpeed[leg]);
        // The last leg has no successor to switch to, so its end is seen by Act going false.
        if (P().sw != leg || !P().Act) ++legs;
    }
    EXPECT_EQ(legs, 5);
    EXPECT_FALSE(P().Act);
    EXPECT_FALSE(Shown("Shadow"));
    EXPECT_LT(Distance(At(), {-2, 0, 20}), 1e-4f);
    Steps(10);
    EXPECT_LT(Distance(At(), {-2, 0, 20}), 1e-4f);
}

TEST_F(Crawl, TheFirstStepOfACrawlUsesTheSpeedLeftByTheLastOne) {
    Step();
    P().Speed = 7;  // as if the previous crawl's last leg had left it so
    // Str must come before W1 is moved: it puts the figure on W1's old place, (0, 0, 10), and the
    // later move opens a 1 m gap that leg 0 has to cross.
    P().Str();
    // Leg 0 now has ground to cover, off the line through the origin and the figure.
    Find("W1").transform.SetPosition({1, 0, 10});
    Step();
    EXPECT_NEAR(Distance(At(), {0, 0, 10}), 7 * 0.02f, 1e-4f);
    EXPECT_FLOAT_EQ(P().Speed, 2);
    Step();
    // The first step covers 0.14 m at speed 7 and the second 0.04 m at speed 2. Both run along the
    // same straight line, so the distance from the start is their sum, 0.18 m, still short of W1.
    EXPECT_NEAR(Distance(At(), {0, 0, 10}), 7 * 0.02f + 2 * 0.02f, 1e-4f);
}

TEST_F(Crawl, TheTriggerRollsOnlyWhileItsObjectIsActiveAndStartsOn48OrLess) {
    Step();
    Find("Crowbar").SetActive(false);
    Find("Hero").transform.SetPosition({0, 1, 0});
    Steps(2);
    // The hero is inside the volume by now, so an R still at 0 together with no crawl means that
    // his entry was passed over.
    EXPECT_FLOAT_EQ(Get<LoomByy>("Corner").R, 0);
    EXPECT_FALSE(P().Act);
    Find("Crowbar").SetActive(true);
    int started = 0, rolls = 0;
    for (int i = 0; i < 40; ++i) {
        // A roll needs a new entry, so each round first takes the hero out for two steps and then
        // puts him back.
        Find("Hero").transform.SetPosition({0, 1, -50});
        Steps(2);
        // A crawl started in an earlier round may still be running; clearing the flag makes Act
        // below tell of this round's roll alone.
        P().Act = false;
        Find("Hero").transform.SetPosition({0, 1, 0});
        Steps(1);
        const float r = Get<LoomByy>("Corner").R;
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 99);
        EXPECT_EQ(P().Act, r <= 48) << r;
        ++rolls;
        started += P().Act;
    }
    // 49 of the 100 possible values start a crawl, so with even rolls, forty on the same side are
    // out of the question in practice.
    EXPECT_GT(started, 0);
    EXPECT_LT(started, rolls);
}

// Each part begins in the opposite state to the one a burst leaves: sphere on and box off, whole
// mesh shown and scraps hidden, particles silent. The balloon floats at z = 5 while the trigger
// volume ends at z = 1, so it cannot set off its own burst.
const char* const kBalloonLevel = R"({"objects": [
  {"name": "Hero", "tag": "Player", "position": [0, 1, -50],
   "components": [{"type": "RigidBody", "isKinematic": true, "useGravity": false},
                  {"type": "CapsuleCollider", "radius": 0.3, "height": 1.6}]},
  {"name": "Balloon", "position": [0, 2, 5],
   "components": [{"type": "RigidBody", "mass": 0.05, "useGravity": false, "drag": 2},
                  {"type": "SphereCollider", "radius": 0.3},
                  {"type": "BoxCollider", "enabled": false, "size": [0.2, 0.2, 0.2]},
                  {"type": "SharWhn", "rg": "Balloon", "speed": 3, "Lnr": "String", "tr1": "Balloon/Knot", "tr2": "Weight",
                   "sp": "Balloon", "bx": "Balloon", "msr1": "Balloon/Whole", "msr2": "Balloon/ScrapA", "msr3": "Balloon/ScrapB", "pt": "Balloon/Pop"}],
   "children": [
     {"name": "Knot", "position": [0, -0.3, 0]},
     {"name": "Whole", "components": [{"type": "MeshRenderer", "mesh": "sphere"}]},
     {"name": "ScrapA", "components": [{"type": "MeshRenderer", "enabled": false}]},
     {"name": "ScrapB", "components": [{"type": "MeshRenderer", "enabled": false}]},
     {"name": "Pop", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}]},
  {"name": "Weight", "position": [0, 0, 5]},
  {"name": "String", "components": [{"type": "LineRenderer", "width": 0.01}]},
  {"name": "Volume", "position": [0, 1, 0],
   "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
                  {"type": "TrgerShar", "sw": "Balloon"}]}
]})";

TEST(Balloon, RisesOnItsStringAndBurstsOnceWhenTheHeroWalksIn) {
    LevelHost lv(kBalloonLevel);
    lv.Steps(10);
    const float rising = lv.Find("Balloon").transform.Position().y;
    // Gravity is off for this body, so the upward speed comes from SharWhn working against the
    // drag.
    EXPECT_GT(lv.Get<RigidBody>("Balloon").Velocity().y, 0);
    EXPECT_GT(rising, 2);
    const LineRenderer& line = lv.Get<LineRenderer>("String");
    ASSERT_EQ(line.PositionCount(), 2);
    EXPECT_LT(Distance(line.GetPosition(1), {0, 0, 5}), 1e-5f);
    lv.Step();
    // The tolerance lets the string's end lag behind the knot, which moves with the balloon within
    // the same step.
    EXPECT_NEAR(line.GetPosition(0).y, lv.Find("Balloon/Knot").transform.Position().y, 0.2f) << "set every step";

    lv.Find("Hero").transform.SetPosition({0, 1, 0});
    lv.Steps(2);
    SharWhn& b = lv.Get<SharWhn>("Balloon");
    EXPECT_FALSE(lv.Get<TrgerShar>("Volume").b);
    EXPECT_FLOAT_EQ(b.speed, 0);
    EXPECT_FALSE(lv.Get<MeshRenderer>("Balloon/Whole").enabled);
    EXPECT_TRUE(lv.Get<MeshRenderer>("Balloon/ScrapA").enabled);
    EXPECT_TRUE(lv.Get<MeshRenderer>("Balloon/ScrapB").enabled);
    EXPECT_FALSE(lv.Get<SphereCollider>("Balloon").enabled);
    EXPECT_TRUE(lv.Get<BoxCollider>("Balloon").enabled);
    EXPECT_TRUE(lv.Get<ParticleSystem>("Balloon/Pop").IsPlaying());

    // A second entry does nothing.
    b.speed = 5;
    // The speed of 5 and the visible whole mesh undo two results of the burst by hand; a second
    // burst would set them back to 0 and hidden.
    lv.Get<MeshRenderer>("Balloon/Whole").enabled = true;
    // He has to leave for a while first, because staying inside would not count as another entry.
    lv.Find("Hero").transform.SetPosition({0, 1, -50});
    lv.Steps(2);
    lv.Find("Hero").transform.SetPosition({0, 1, 0});
    lv.Steps(2);
    EXPECT_FLOAT_EQ(b.speed, 5);
    EXPECT_TRUE(lv.Get<MeshRenderer>("Balloon/Whole").enabled);
}

}  // namespace
}  // namespace lt::test::world

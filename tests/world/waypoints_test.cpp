// The waypoint chain: what each waypoint shows, hides and hands over as the hero passes,
// the stairwell's looping switch, and the compass goal.
#include <gtest/gtest.h>

#include "equipment/compas.h"
#include "world/locacia.h"
#include "world/targ_on.h"
#include "support/level_host.h"

namespace lt::test::world {
namespace {

// The hero (a kinematic capsule) starts far away; each waypoint is a 2 m box.
const char* const kLevel = R"({"objects": [
  {"name": "Hero", "tag": "Player", "position": [0, 1, -50],
   "components": [{"type": "RigidBody", "isKinematic": true, "useGravity": false},
                  {"type": "CapsuleCollider", "radius": 0.3, "height": 1.6},
                  {"type": "Compas", "Target": "GoalA"}]},
  {"name": "Crate", "position": [0, 1, -60],
   "components": [{"type": "RigidBody", "isKinematic": true, "useGravity": false}, {"type": "SphereCollider", "radius": 0.3}]},
  {"name": "Stairwell", "tag": "Respawn", "components": [
     {"type": "Locacia", "Lest": ["P", "P", "P", "P", "P"], "player": "Hero", "podt": true}]},
  {"name": "P"},
  {"name": "Upstairs"}, {"name": "Landing"}, {"name": "Lock", "active": false},
  {"name": "On", "position": [0, 1, 0],
   "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
                  {"type": "TargOn", "Loc": "Upstairs", "lokac": "Landing", "NextTarget": "Lock", "nowLock": "Door", "lcOp": false}]},
  {"name": "Door", "active": false},
  {"name": "Hall", "active": false}, {"name": "Basement", "active": false},
  {"name": "LockPoint", "position": [10, 1, 0],
   "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
                  {"type": "TargLock", "Loc": "Hall", "lokac": "Basement"}]},
  {"name": "Small", "position": [20, 1, 0],
   "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
                  {"type": "SmolTarg", "gm": "Small/Arrow", "NextTarget": "Next"}],
   "children": [{"name": "Arrow"}]},
  {"name": "Next", "active": false},
  {"name": "Goal", "position": [30, 1, 0],
   "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
                  {"type": "NewTarget", "tr": "GoalB"}]},
  {"name": "GoalA"}, {"name": "GoalB"}
]})";

// Deriving from both the gtest fixture and the host lets a test body call Step, Find or Shown
// directly. Each test gets a new fixture object, so it starts from a newly loaded level and can
// change fields or switch objects without affecting the others.
class Waypoints : public ::testing::Test, public LevelHost {
public:
    Waypoints() : LevelHost(kLevel) {}
    // Sets the position outright instead of moving along a path, so a body going from z = -50 to x
    // = 20 never touches the boxes at x = 0 and x = 10. The steps afterwards let physics notice
    // the new overlap and the waypoint react before anything is checked.
    void Walk(const std::string& body, Vec3 to) {
        Find(body).transform.SetPosition(to);
        Steps(2);
    }
    void HeroTo(Vec3 to) { Walk("Hero", to); }
    bool Looping() { return Get<Locacia>("Stairwell").podt; }
};

// Covers both halves of the waypoint: entering hides Loc and lokac, shows nowLock and copies lcOp
// into the stairwell's podt, while leaving shows NextTarget and switches the waypoint itself off.
// The level text gives no lc, so a step has to run before that reference can be checked.
TEST_F(Waypoints, TargOnHidesThePartBehindSetsTheLoopingAndHandsOverOnLeaving) {
    Step();
    EXPECT_EQ(Get<TargOn>("On").lc.Get(), &Get<Locacia>("Stairwell")) << "found through the tag Respawn";
    HeroTo({0, 1, 0});
    EXPECT_FALSE(Shown("Upstairs"));
    EXPECT_FALSE(Shown("Landing"));
    EXPECT_TRUE(Shown("Door"));
    EXPECT_FALSE(Looping());
    EXPECT_TRUE(Shown("On")) << "still live while the hero is inside";
    EXPECT_FALSE(Shown("Lock"));
    HeroTo({0, 1, -50});
    EXPECT_TRUE(Shown("Lock"));
    EXPECT_FALSE(Shown("On")) << "fires once";
}

// Every starting value is the opposite of the expected one: Door is switched on and podt is false.
// The checks therefore pass only if the waypoint really acted. The fields are set before the first
// step so that it runs with them from the start.
TEST_F(Waypoints, TargOnWithLcActFalseHidesTheLockInstead) {
    Get<TargOn>("On").lcAct = false;
    Get<TargOn>("On").lcOp = true;
    Get<Locacia>("Stairwell").podt = false;
    Find("Door").SetActive(true);
    Step();
    HeroTo({0, 1, 0});
    EXPECT_FALSE(Shown("Door"));
    EXPECT_TRUE(Looping());
}

// podt is true in the level text, so a false value here comes from the waypoint.
TEST_F(Waypoints, TargLockShowsItsPartsAndStopsTheLooping) {
    Step();
    HeroTo({10, 1, 0});
    EXPECT_TRUE(Shown("Hall"));
    EXPECT_TRUE(Shown("Basement"));
    EXPECT_FALSE(Looping());
    HeroTo({0, 1, -50});
    EXPECT_FALSE(Shown("LockPoint"));
}

// The hero stays inside, so nothing here depends on leaving. Small remains shown, which means
// Arrow was switched off itself and not through its parent.
TEST_F(Waypoints, SmolTargShowsTheNextOnEntry) {
    Step();
    HeroTo({20, 1, 0});
    EXPECT_TRUE(Shown("Next"));
    EXPECT_FALSE(Shown("Small/Arrow"));
    EXPECT_TRUE(Shown("Small"));
}

TEST_F(Waypoints, NewTargetHandsTheCompassItsGoal) {
    Step();
    HeroTo({30, 1, 0});
    EXPECT_EQ(Get<Compas>("Hero").Target.Get(), &Find("GoalB"));
}

TEST_F(Waypoints, OnlyTheHeroCounts) {
    Step();
    // Each jump also takes the crate out of the previous box, and the last one leaves the box at x
    // = 30, so reactions to both entering and leaving would show up below.
    for (Vec3 at : {Vec3{0, 1, 0}, Vec3{10, 1, 0}, Vec3{20, 1, 0}, Vec3{30, 1, 0}}) Walk("Crate", at);
    Walk("Crate", {0, 1, -60});
    EXPECT_TRUE(Shown("Upstairs"));
    EXPECT_FALSE(Shown("Lock"));
    EXPECT_FALSE(Shown("Hall"));
    EXPECT_FALSE(Shown("Next"));
    EXPECT_TRUE(Looping());
    EXPECT_EQ(Get<Compas>("Hero").Target.Get(), &Find("GoalA"));
}

}  // namespace
}  // namespace lt::test::world

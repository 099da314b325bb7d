// The looping maze: where the pads put and turn the hero, the checkpoints, and the exit.
#include <gtest/gtest.h>

#include <cmath>

#include "world/lab_end.h"
#include "world/laber.h"
#include "support/level_host.h"

namespace lt::test::world {
namespace {

// The pad is a 2 m box at (0, 1, 0); its anchor at (10, 0, 20). Checkpoint pads at
// x = 20, 24, 28 mark a, b, c (the last one all three); the exit pad at x = 40.
const char* const kLevel = R"({"objects": [
  {"name": "Hero", "tag": "Player", "position": [0, 1, -50], "rotation": [0, 30, 0],
   "components": [{"type": "RigidBody", "isKinematic": true, "useGravity": false},
                  {"type": "CapsuleCollider", "radius": 0.2, "height": 1.6}]},
  {"name": "Pad", "position": [0, 1, 0],
   "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 2, 0.5]},
                  {"type": "Laber", "Player": "Hero", "Cord": "Anchor"}]},
  {"name": "Anchor", "position": [10, 0, 20]},
  {"name": "A", "position": [20, 1, 0], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [1, 2, 1]},
                                                   {"type": "LabAct", "ab": true, "lb": "Exit"}]},
  {"name": "B", "position": [24, 1, 0], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [1, 2, 1]},
                                                   {"type": "LabAct", "bb": true, "lb": "Exit"}]},
  {"name": "C", "position": [28, 1, 0], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [1, 2, 1]},
                                                   {"type": "LabAct", "cb": true, "lb": "Exit"}]},
  {"name": "Exit", "position": [40, 1, 0],
   "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 2, 0.5]},
                  {"type": "LabEnd", "Player": "Hero", "Cord": "Beyond", "Trig": "Exit", "lab": "Pad"}]},
  {"name": "Beyond", "position": [60, 2, 5]}
]})";

// A plain class and not a test fixture, so that one test can build several mazes and the
// parameterised tests can make their own.
class Maze : public LevelHost {
public:
    // One step runs before a test touches the level, so modes and flags are set on components that
    // are already running.
    Maze() : LevelHost(kLevel) { Step(); }
    Transform& Hero() { return Find("Hero").transform; }
    // Walks up to a pad from 1 m before it, at an x offset, and onto it.
    void CrossAt(const std::string& pad, float dx, float dz = 0) {
        // The pad's position is read before the hero moves, and both of his places are worked out
        // from it. The first is 1.5 short of the pad in z, clear of the volume, so that the second
        // counts as a new entry even when he has crossed the same pad before.
        const Vec3 p = Find(pad).transform.Position();
        Hero().SetPosition({p.x + dx, 1, p.z - 1.5f + dz});
        Frame(0.02f);
        Hero().SetPosition({p.x + dx, 1, p.z + dz});
        Frame(0.02f);
        Frame(0.02f);
    }
    // In degrees; the hero starts at 30 in this level.
    float Yaw() { return Hero().EulerAngles().y; }
};

struct PadCase {
    const char* name;
    // b picks how the hero's new place is worked out, g how he is turned.
    int b, g;
    float dx;         // the hero's x offset from the pad as he comes
    Vec3 expected;    // where he is put (his own height kept)
    float turn;       // degrees added to his yaw
};

class LoopingPad : public ::testing::TestWithParam<PadCase> {};

TEST_P(LoopingPad, PutsAndTurnsTheHeroByItsModes) {
    const PadCase& c = GetParam();
    Maze lv;
    // The modes are set before he walks up, since the pad reads them as he crosses it.
    lv.Get<Laber>("Pad").b = c.b;
    lv.Get<Laber>("Pad").g = c.g;
    lv.CrossAt("Pad", c.dx);
    const Vec3 at = lv.Hero().Position();
    EXPECT_NEAR(at.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(at.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(at.z, c.expected.z, 1e-4f);
    // Adding 720 keeps the sum positive, because fmod keeps the sign of its first argument: 30 -
    // 180 + 720 is 570, which comes to 210.
    const float yaw = std::fmod(30 + c.turn + 720, 360.0f);
    EXPECT_NEAR(lv.Yaw(), yaw, 1e-3f);
    EXPECT_NEAR(lv.Hero().EulerAngles().x, 0, 1e-3f) << "pitch unchanged";
}

// The anchor is at (10, 0, 20). Mode 0 adds the sideways offset to its x, giving 10.4, while mode
// 3 takes x from the anchor's z and z from its x plus the offset, giving (20, 10.5). The height
// stays 1 although the anchor is at 0. An unlisted mode leaves him on the pad, and an unlisted
// turn leaves his yaw alone.
INSTANTIATE_TEST_SUITE_P(
    Modes, LoopingPad,
    ::testing::Values(PadCase{"mode0_keeps_the_sideways_offset", 0, 0, 0.4f, {10.4f, 1, 20}, 0},
                      PadCase{"mode1_keeps_the_depth_offset", 1, 0, 0.4f, {10, 1, 20}, 0},
                      PadCase{"mode2_turns_depth_into_x", 2, 0, 0.4f, {10, 1, 20}, 0},
                      PadCase{"mode3_swaps_the_anchor_axes", 3, 0, 0.5f, {20, 1, 10.5f}, 0},
                      PadCase{"other_mode_leaves_him", 7, 0, 0.4f, {0.4f, 1, 0}, 0},
                      PadCase{"turn1_turns_him_around", 0, 1, 0, {10, 1, 20}, -180},
                      PadCase{"turn2_turns_a_quarter", 0, 2, 0, {10, 1, 20}, 90},
                      PadCase{"turn3_does_not_turn", 0, 3, 0, {10, 1, 20}, 0}),
    [](const ::testing::TestParamInfo<PadCase>& p) { return std::string(p.param.name); });

// In the table above the hero comes in at zero depth, where modes 1 and 2 give the same place.
// Here 0.2 goes to z in mode 1 (20.2), and -0.2 goes to x in mode 2 (9.8).
TEST(LoopingPadDepth, Modes1And2UseTheDepthOffsetAtEntry) {
    Maze lv;
    lv.Get<Laber>("Pad").b = 1;
    lv.CrossAt("Pad", 0, 0.2f);
    EXPECT_NEAR(lv.Hero().Position().z, 20.2f, 1e-4f);
    Maze lv2;
    lv2.Get<Laber>("Pad").b = 2;
    lv2.CrossAt("Pad", 0, -0.2f);
    EXPECT_NEAR(lv2.Hero().Position().x, 9.8f, 1e-4f);
    EXPECT_NEAR(lv2.Hero().Position().z, 20, 1e-4f);
}

// A is crossed twice to show that the exit needs three different marks and not three crossings:
// after C, A and A again, b is still unset and the exit stays closed.
TEST(MazeExit, OpensOnlyAfterAllThreeCheckpointsInAnyOrderAndLiftsTheHeroOut) {
    Maze lv;
    LabEnd& exit = lv.Get<LabEnd>("Exit");
    lv.CrossAt("C", 0);
    lv.CrossAt("A", 0);
    lv.CrossAt("A", 0);
    lv.CrossAt("Exit", 0.3f);
    EXPECT_NEAR(lv.Hero().Position().x, 40.3f, 1e-4f) << "closed: the exit pad does nothing";
    EXPECT_FALSE(exit.b);
    EXPECT_TRUE(lv.Get<Laber>("Pad").enabled);

    lv.CrossAt("B", 0);
    EXPECT_TRUE(exit.a && exit.b && exit.c);
    // The same crossing now moves him: the sideways 0.3 is added to the anchor's x of 60, the
    // height becomes 2 + 0.85, and a half turn takes his yaw from 30 to 210.
    lv.CrossAt("Exit", 0.3f);
    const Vec3 at = lv.Hero().Position();
    EXPECT_NEAR(at.x, 60.3f, 1e-4f);
    EXPECT_NEAR(at.y, 2.85f, 1e-4f) << "0.85 above the anchor";
    EXPECT_NEAR(at.z, 5, 1e-4f);
    EXPECT_NEAR(lv.Yaw(), 210, 1e-3f);
}

TEST(MazeExit, OnceOpenTheLoopingPadKeepsItsLastOffset) {
    Maze lv;
    LabEnd& exit = lv.Get<LabEnd>("Exit");
    // The marks are set directly, so the hero does not have to cross the checkpoints and the
    // looping pad still holds an offset from his place near it.
    exit.a = exit.b = exit.c = true;
    lv.Hero().SetPosition({0.25f, 1, -3});
    lv.Frame(0.02f);
    lv.Frame(0.02f);
    EXPECT_FALSE(lv.Get<Laber>("Pad").enabled);
    // Read back from the pad and not assumed, since the offset depends on which update ran last
    // before the pad was disabled.
    const float frozen = lv.Get<Laber>("Pad").f;
    lv.CrossAt("Pad", -0.6f);
    EXPECT_NEAR(lv.Get<Laber>("Pad").f, frozen, 1e-6f);
    // A disabled pad still moves the hero when he enters it, but with the old offset: he lands at
    // 10 plus the frozen value and not at 9.4.
    EXPECT_NEAR(lv.Hero().Position().x, 10 + frozen, 1e-3f);
}

}  // namespace
}  // namespace lt::test::world

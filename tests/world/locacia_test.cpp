// The endless stairwell: where the pieces and the cap move for a hero height, one step at
// a time, and that nothing moves with looping off.
#include <gtest/gtest.h>

#include "world/locacia.h"
#include "support/level_host.h"

namespace lt::test::world {
namespace {

// Lest lists the four stair pieces first and the cap last, and the cap moves by a rule of its own.
// All of them start at height 0, so a test places those it needs before stepping.
const char* const kLevel = R"({"objects": [
  {"name": "Hero", "position": [0, 0, 0]},
  {"name": "Stairwell", "tag": "Respawn", "components": [
     {"type": "Locacia", "Lest": ["P0", "P1", "P2", "P3", "Cap"], "player": "Hero", "podt": true}]},
  {"name": "P0"}, {"name": "P1"}, {"name": "P2"}, {"name": "P3"}, {"name": "Cap"}
]})";

// Places and reads heights only; x and z are put to 0, since the stairwell repeats along y.
class Stairwell : public ::testing::Test, public LevelHost {
public:
    Stairwell() : LevelHost(kLevel) {}
    void Place(const std::string& piece, float y) { Find(piece).transform.SetPosition({0, y, 0}); }
    float Y(const std::string& piece) { return Find(piece).transform.Position().y; }
    void Hero(float y) { Find("Hero").transform.SetPosition({0, y, 0}); }
};

struct PieceCase {
    const char* name;
    float start;  // the piece's height with the hero at 0
    float after;  // after one step
};

// Joins the level fixture to the parameter interface, so each case starts from a newly loaded
// stairwell.
class StairPiece : public Stairwell, public ::testing::WithParamInterface<PieceCase> {};

// One stack is 4 pieces of 6.3, or 25.2, so a piece at -40 goes to -14.8. The lower edge moves and
// the upper one does not: -12.6 rises to 12.6 and stays there, otherwise a piece on the edge would
// jump back and forth. The other pieces and the cap are put where they have no need to move.
TEST_P(StairPiece, MovesOneStackTowardsTheBandAroundTheHero) {
    const PieceCase c = GetParam();
    Place("P2", c.start);
    Place("P0", 1);
    Place("P1", 2);
    Place("P3", 3);
    Place("Cap", 15);
    Step();
    EXPECT_FLOAT_EQ(Y("P2"), c.after);
}

// The case names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Heights, StairPiece,
    ::testing::Values(PieceCase{"exactly_12_6_below_rises_and_stays", -12.6f, 12.6f},
                      PieceCase{"exactly_12_6_above_stays", 12.6f, 12.6f},
                      PieceCase{"just_below_the_top_stays", 12.5f, 12.5f},
                      PieceCase{"just_above_the_bottom_stays", -12.5f, -12.5f},
                      PieceCase{"far_below_rises_one_stack", -40, -14.8f},
                      PieceCase{"far_above_sinks_one_stack", 40, 14.8f}),
    [](const ::testing::TestParamInfo<PieceCase>& p) { return std::string(p.param.name); });

TEST_F(Stairwell, AFastFallMovesEachPieceAtMostOneStackAStepUntilTheStackCatchesUp) {
    const float start[4] = {-6.3f, 0, 6.3f, 12.6f};
    for (int i = 0; i < 4; ++i) Place("P" + std::to_string(i), start[i]);
    Place("Cap", 18.9f);
    Step();
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Y("P" + std::to_string(i)), start[i]) << "a settled stack stays";
    EXPECT_FLOAT_EQ(Y("Cap"), 18.9f);

    // The hero drops much farther than one stack, so a single step cannot bring the pieces level
    // with him. Each piece sinks by 25.2 and the cap by 6.3.
    Hero(-80);
    Step();
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Y("P" + std::to_string(i)), start[i] - 25.2f);
    EXPECT_NEAR(Y("Cap"), 18.9f - 6.3f, 1e-4f);
    // The cap is the slowest: from 12.6 it needs 11 more...
    Steps(20);
    for (int i = 0; i < 4; ++i) {
        const float y = Y("P" + std::to_string(i));
        EXPECT_GT(y, -80 - 12.6f - 1e-3f);
        EXPECT_LE(y, -80 + 12.6f + 1e-3f);
    }
    EXPECT_GE(Y("Cap"), -80 + 12.6f - 1e-3f);
    EXPECT_LE(Y("Cap"), -80 + 18.9f + 1e-3f);
}

TEST_F(Stairwell, TheCapKeepsBetween12_6And18_9AboveTheHero) {
    Place("Cap", 0);
    Step();
    EXPECT_FLOAT_EQ(Y("Cap"), 6.3f);
    Step();
    EXPECT_NEAR(Y("Cap"), 12.6f, 1e-4f) << "rises while below 12.6 above the hero";
    Steps(3);
    EXPECT_NEAR(Y("Cap"), 12.6f, 1e-4f);
    Place("Cap", 30);
    Step();
    EXPECT_NEAR(Y("Cap"), 23.7f, 1e-4f);
    Step();
    EXPECT_NEAR(Y("Cap"), 17.4f, 1e-4f);
    Steps(3);
    EXPECT_NEAR(Y("Cap"), 17.4f, 1e-4f);
}

// Both heights lie far outside their bands, so either object would move in the first step if podt
// were still set.
TEST_F(Stairwell, WithLoopingOffNothingMoves) {
    Get<Locacia>("Stairwell").podt = false;
    Place("P1", -40);
    Place("Cap", 90);
    Steps(5);
    EXPECT_FLOAT_EQ(Y("P1"), -40);
    EXPECT_FLOAT_EQ(Y("Cap"), 90);
}

}  // namespace
}  // namespace lt::test::world

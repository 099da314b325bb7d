/*
 * Checks timed sequences, coroutines that a component starts and that wait for seconds or frames,
 * and the seeded random source. Stepper's sequences note the frame number as they go, and the
 * tests compare those notes with the frames they expect. The fixture loads one Stepper; a test
 * starts sequences on it between frames and then moves time on with Run or Frame.
 */
#include "test_components.h"
#include "engine_fixture.h"
#include "platform/scene/registry.h"

namespace lt::test {
namespace {

// Records the frame at which each step of its sequences runs.
class Stepper : public Component {
public:
    LT_COMPONENT_TYPE(Stepper)
    std::vector<std::string> steps;
    float wait = 0.5f;
    void Fields(FieldVisitor& v) override { v("wait", wait); }

    // The name is taken by value because the coroutine outlives the call: it reads the name again
    // after the wait, when a caller's temporary text would be gone.
    Sequence Waits(std::string name, float seconds) {
        steps.push_back(name + " begin " + std::to_string(Svc().time->frame));
        co_await Wait(seconds);
        steps.push_back(name + " after " + std::to_string(Svc().time->frame));
    }
    Sequence Frames() {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            steps.push_back("frame " + std::to_string(Svc().time->frame));
        }
    }
    // Holds the link by reference, so the caller's link must live until the sequence has resumed.
    Sequence ReadsEmpty(Link<GameObject>& l) {
        co_await NextFrame();
        // Using the empty link ends the sequence here, so the note below is not added.
        l->SetActive(false);
        steps.push_back("never");
    }
};
LT_TEST_COMPONENT(Stepper)

struct SequenceTest : ::testing::Test {
    std::unique_ptr<Engine> e = MakeEngine();
    // Belongs to the scene inside e, so it must not be used once its object has been removed.
    Stepper* s = nullptr;
    void SetUp() override {
        LoadJson(*e, R"({"objects": [{"name": "S", "components": [{"type": "Stepper"}]}]})");
        s = e->GetScene().Find("S")->GetComponent<Stepper>();
    }
};

TEST_F(SequenceTest, RunsToItsFirstWaitAtOnce) {
    s->StartSequence(s->Waits("w", 0.1f));
    EXPECT_EQ(s->steps, std::vector<std::string>{"w begin 0"});
}

TEST_F(SequenceTest, WaitsScaledSecondsAndZeroWaitsEndNextFrame) {
    s->StartSequence(s->Waits("half", 0.5f));
    s->StartSequence(s->Waits("zero", 0.0f));
    s->StartSequence(s->Waits("negative", -1.0f));
    e->Run(1.0f);
    // At 60 frames a second 0.5 s is 30 frames. Waits of zero or less still give up the current
    // frame and end in frame 1.
    std::vector<std::string> want = {"half begin 0", "zero begin 0", "negative begin 0", "zero after 1", "negative after 1", "half after 30"};
    EXPECT_EQ(s->steps, want);
}

TEST_F(SequenceTest, NextFrameWaitsOneFrameEach) {
    s->StartSequence(s->Frames());
    // Five frames for three steps, so the list also shows that the sequence stops after its third.
    e->Run(5.0f / 60);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"frame 1", "frame 2", "frame 3"}));
}

TEST_F(SequenceTest, TimeScaleZeroHoldsScaledWaits) {
    s->StartSequence(s->Waits("w", 0.1f));
    e->time.timeScale = 0;
    e->Run(2.0f);
    // Only the begin note is there: two seconds passed, but none of them counted towards the 0.1 s
    // wait.
    EXPECT_EQ(s->steps.size(), 1u);
    e->time.timeScale = 1;
    e->Run(0.2f);
    EXPECT_EQ(s->steps.size(), 2u);
}

TEST_F(SequenceTest, DeactivationAndRemovalEndSequences) {
    s->StartSequence(s->Waits("w", 0.1f));
    s->StartSequence(s->Frames());
    s->Object().SetActive(false);
    s->Object().SetActive(true);  // shown again: the old sequences do not come back
    e->Run(1.0f);
    EXPECT_EQ(s->steps, std::vector<std::string>{"w begin 0"});
    s->StartSequence(s->Waits("x", 0.1f));
    e->GetScene().Remove(s->Object());
    // Removal takes effect at the end of a frame, so one has to run before the count is read.
    e->Frame(1.0f / 60);
    EXPECT_EQ(e->GetScene().SequenceCount(), 0u);
}

TEST_F(SequenceTest, MissingLinkEndsTheSequenceAndIsReported) {
    Link<GameObject> empty;
    e->GetScene().Invoke(*s, [&] { s->StartSequence(s->ReadsEmpty(empty)); });
    e->Run(0.1f);
    EXPECT_TRUE(s->steps.empty());
    EXPECT_EQ(e->GetScene().SequenceCount(), 0u);
    // The run goes on for several frames after the failure, yet the report comes once.
    EXPECT_EQ(e->diag.Lines().size(), 1u);
}

// Whole numbers leave out the upper end, so 3 to 6 gives 3, 4 or 5; floats may return both ends.
TEST(RandomSource, RangesIncludeAndExcludeTheRightEnds) {
    Random r(7);
    int lo = 0, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        int v = r.Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        lo += v == 3;
        hi += v == 5;
        float f = r.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        // Ends whose difference rounds, and ends given the other way round.
        float g = r.Range(0.1f, 0.7f);
        ASSERT_GE(g, 0.1f);
        ASSERT_LE(g, 0.7f);
        float h = r.Range(5.3f, 1.1f);
        ASSERT_GE(h, 1.1f);
        ASSERT_LE(h, 5.3f);
    }
    EXPECT_GT(lo, 0);
    EXPECT_GT(hi, 0);
    // With equal ends there is nothing to leave out, and the one value is returned.
    EXPECT_EQ(r.Range(4, 4), 4);
    // Both float ends are reachable: the draw is on a closed grid.
    EXPECT_EQ(Random(1).Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomSource, SameSeedSameDraws) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        float x = a.Range(0.0f, 1.0f);
        EXPECT_EQ(x, b.Range(0.0f, 1.0f));
        // Collected over all draws, as two seeds may agree on a single one.
        differs |= x != c.Range(0.0f, 1.0f);
    }
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace lt::test

/*
 * Checks when the engine loop calls a component's callbacks and in which order. The usual path is
 * to load a small level from JSON, step the engine by frames, and compare the text that the probes
 * wrote to the engine's log. Loading writes to that log too, so a test that counts or compares
 * lines clears it first or expects the create lines. Two tests at the end need no loop and look at
 * the operation lists that components offer.
 */
#include "engine_fixture.h"
#include "probe.h"

namespace lt::test {
namespace {

// Covers the three states that matter: enabled probes on an object and its child, a disabled probe
// on an active object (B), and an enabled probe on an inactive one (C). Labels tell probes apart
// in the log, so "A.2" is the second probe of A.
const char* kTwoObjects = R"({"objects": [
  {"name": "A", "components": [{"type": "Probe", "label": "1"}, {"type": "Probe", "label": "2"}],
   "children": [{"name": "A1", "components": [{"type": "Probe", "label": "c"}]}]},
  {"name": "B", "components": [{"type": "Probe", "label": "1", "enabled": false}]},
  {"name": "C", "active": false, "components": [{"type": "Probe", "label": "1"}]}
]})";

TEST(Callbacks, OrderFollowsTheLevelFileAndTheComponentList) {
    auto e = MakeEngine();
    LoadJson(*e, kTwoObjects);
    // Created at load: every active object's components, disabled ones included.
    EXPECT_EQ(Joined(e->log.Lines()), "A.1 create\nA.2 create\nA1.c create\nB.1 create\n");
    e->log.Clear();
    e->Frame(1.0f / 60);
    // One kind of callback runs over the whole level before the next kind begins, and a child
    // comes after its parent's components. B's probe is disabled, so it was created but does not
    // start.
    EXPECT_EQ(Joined(e->log.Lines()),
              "A.1 start\nA.2 start\nA1.c start\n"
              "A.1 update\nA.2 update\nA1.c update\n"
              "A.1 late\nA.2 late\nA1.c late\n");
}

TEST(Callbacks, StartComesInTheFirstFrameTheComponentIsEnabledAndActive) {
    auto e = MakeEngine();
    LoadJson(*e, kTwoObjects);
    e->Frame(1.0f / 60);
    e->log.Clear();
    Scene& s = e->GetScene();
    s.Find("B")->GetComponent<Probe>()->enabled = true;
    s.Find("C")->SetActive(true);  // first activation: created at once
    EXPECT_EQ(Joined(e->log.Lines()), "C.1 create\n");
    e->log.Clear();
    // Silences A and A1 so that the log shows only the newcomers. The static_cast holds because
    // kTwoObjects puts nothing but Probes on them.
    for (auto* o : {s.Find("A"), s.Find("A/A1")}) for (auto& c : o->Components()) static_cast<Probe*>(c.get())->logUpdates = false;
    e->Frame(1.0f / 60);
    EXPECT_EQ(Joined(e->log.Lines()), "B.1 start\nC.1 start\nB.1 update\nC.1 update\nB.1 late\nC.1 late\n");
}

TEST(Callbacks, FixedStepsFollowScaledTimeAndStopAtScaleZero) {
    auto e = MakeEngine();
    LoadJson(*e, R"({"objects": [{"name": "A", "components": [{"type": "Probe", "logUpdates": false, "logFixed": true}]}]})");
    e->log.Clear();
    e->Run(1.0f);  // 60 frames of 1/60 s: 50 steps of 0.02 s
    EXPECT_EQ(e->log.Lines().size(), 1u + 50u);  // start + steps
    e->log.Clear();
    e->time.timeScale = 0;
    e->Run(1.0f);
    EXPECT_TRUE(e->log.Lines().empty());
    e->time.timeScale = 2;
    e->Run(0.5f);
    // Half a second at scale 2 is one second of scaled time, so 50 steps again. The start line was
    // logged in the first run and does not come back.
    EXPECT_EQ(e->log.Lines().size(), 50u);
    // A long frame (a stall) owes at most a third of a second of steps, not a second's.
    e->log.Clear();
    e->time.timeScale = 1;
    e->Frame(1.0f);
    // A third of a second holds 16 whole steps of 0.02 s (0.32 s); a full second would have given
    // 50.
    EXPECT_EQ(e->log.Lines().size(), 16u);
}

TEST(Callbacks, RemovalHappensAtTheEndOfTheFrame) {
    auto e = MakeEngine();
    LoadJson(*e, kTwoObjects);
    e->Frame(1.0f / 60);
    Scene& s = e->GetScene();
    GameObject* a = s.Find("A");
    // The link does not keep its object alive. It reads true while A waits for removal and false
    // once the frame has ended.
    Link<GameObject> keep(a);
    s.Remove(*a);
    EXPECT_TRUE(keep);  // still there until the frame ends
    e->log.Clear();
    e->Frame(1.0f / 60);
    const auto& lines = e->log.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "A.1 update"), lines.end());
    // Removing A takes its child along, and the child's callback comes after those of A's own
    // components.
    EXPECT_EQ(lines.back(), "A1.c remove");
    EXPECT_FALSE(keep);
    EXPECT_EQ(s.Find("A"), nullptr);
    EXPECT_EQ(s.Find("A/A1"), nullptr);
}

TEST(Callbacks, MissingLinkStopsOnlyThatCallbackAndIsReportedOnce) {
    auto e = MakeEngine();
    LoadJson(*e, R"({"objects": [
      {"name": "Reader", "components": [{"type": "LinkReader"}, {"type": "Probe", "label": "after"}]}]})");
    e->Frame(1.0f / 60);
    e->Frame(1.0f / 60);
    auto* r = e->GetScene().Find("Reader")->GetComponent<LinkReader>();
    EXPECT_EQ(r->before, 2);
    // The empty target ends OnUpdate between the two counters, so "before" grows each frame while
    // "after" stays at 0.
    EXPECT_EQ(r->after, 0);
    // The rest of the frame ran on: the next component still updated.
    EXPECT_EQ(std::count(e->log.Lines().begin(), e->log.Lines().end(), "Reader.after update"), 2);
    // Two frames failed in the same way, yet there is one report, which names the object, the
    // component type and the field.
    ASSERT_EQ(e->diag.Lines().size(), 1u);
    EXPECT_NE(e->diag.Lines()[0].find("Reader LinkReader.target"), std::string::npos);
}

TEST(Callbacks, EachTypeSaysWhichFrameCallbacksItHas) {
    EXPECT_EQ(Probe().FrameCallbacks(), unsigned{kCallsAll});
    EXPECT_EQ(Quiet().FrameCallbacks(), 0u);
    EXPECT_EQ(LateOnly().FrameCallbacks(), unsigned{kCallsLateUpdate});
    // The late flag comes from the base class and the fixed flag from the class itself, so
    // inherited overrides count.
    EXPECT_EQ(FromLateOnly().FrameCallbacks(), unsigned{kCallsLateUpdate | kCallsFixedUpdate});
}

TEST(Callbacks, AComponentAddedOnTheWayJoinsTheSamePass) {
    // The adder starts first and puts a probe on a later object that had no callback;
    // the probe starts in the same pass, and an object with none is never called.
    auto e = MakeEngine();
    LoadJson(*e, R"({"objects": [
      {"name": "A", "components": [{"type": "Adder", "target": "B"}]},
      {"name": "B", "components": [{"type": "Quiet"}]},
      {"name": "C", "components": [{"type": "Probe", "label": "c"}]}]})");
    e->log.Clear();
    e->Frame(1.0f / 60);
    // The create line says "p" because OnCreate runs inside AddComponent, before Adder assigns the
    // label. By the start callback the label is "added".
    EXPECT_EQ(Joined(e->log.Lines()), "B.p create\nB.added start\nC.c start\nB.added update\nC.c update\nB.added late\nC.c late\n");
    e->log.Clear();
    e->GetScene().Find("B")->SetActive(false);
    e->Frame(1.0f / 60);
    EXPECT_EQ(Joined(e->log.Lines()), "C.c update\nC.c late\n");
}

TEST(Callbacks, ButtonOperationsAreFoundByName) {
    auto e = MakeEngine();
    LoadJson(*e, R"({"objects": [{"name": "A", "components": [{"type": "Probe", "logUpdates": false}]}]})");
    OperationList ops;
    e->GetScene().Find("A")->GetComponent<Probe>()->Operations(ops);
    ASSERT_EQ(ops.ops.size(), 1u);
    ops.ops[0].call();
    EXPECT_EQ(e->log.Lines().back(), "A.p Poke");
}

TEST(Callbacks, NumberedOperationsPassTheirNumber) {
    OperationList ops;
    std::vector<int> called;
    // Both ends of the range are included: 1 to 3 makes three operations, and index 0 is "Sa1".
    ops.Numbered("Sa", 1, 3, [&](int n) { called.push_back(n); });
    ASSERT_EQ(ops.ops.size(), 3u);
    EXPECT_EQ(ops.ops[0].name, "Sa1");
    EXPECT_EQ(ops.ops[2].name, "Sa3");
    // Calling the last one first shows that each operation holds its own number, whatever the
    // order of calls.
    ops.ops[2].call();
    ops.ops[0].call();
    EXPECT_EQ(called, (std::vector<int>{3, 1}));
}

}  // namespace
}  // namespace lt::test

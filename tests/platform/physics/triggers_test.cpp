/*
 * Checks which overlaps between colliders are reported as trigger events, to whom, in what order
 * and in which step. Recorder components on the objects count the callbacks and write them to the
 * engine's log, and the tests read both after stepping. An overlapping pair gives an enter in its
 * first step, a stay in each later one and a leave once it ends, so the exact number of steps
 * matters throughout.
 */
#include "physics_fixture.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace lt::test {
namespace {

// A 2 x 2 x 2 trigger volume at the origin, and a ball of radius 0.5 on a kinematic body.
const char* kZone = R"({"name": "Zone", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}, {"type": "TriggerRecorder"}]})";
// The position is spliced in as JSON text, hence a string. Being kinematic, the ball stays where
// it is put instead of falling out of the zone.
std::string Walker(const std::string& x) {
    return R"({"name": "Walker", "position": [)" + x + R"(, 0, 0], "components": [{"type": "SphereCollider"},
        {"type": "RigidBody", "isKinematic": true}, {"type": "TriggerRecorder"}]})";
}

// The ball's centre is at -3.05 + 0.1 k: -1.55 in step 15, -1.45 in step 16, 1.45 in step 45 and
// 1.55 in step 46. The odd 0.05 keeps it off the exact limit of 1.5, where rounding would decide.
// That makes 30 steps inside, one enter and 29 stays.
TEST_F(PhysicsTest, EnterOnceStayEveryStepLeaveOnceWalkingThroughAVolume) {
    Load(std::string("[") + kZone + ", " + Walker("-3.05") + "]");
    auto& walker = Get<RigidBody>("Walker");
    // In steps 16 to 45 the ball's centre is within 1.5 of the volume's centre.
    for (int k = 1; k <= 60; ++k) {
        walker.MovePosition({-3.05f + 0.1f * k, 0, 0});
        Steps(1);
        if (k == 15) { EXPECT_EQ(Get<TriggerRecorder>("Zone").enters, 0); }
        if (k == 16) { EXPECT_EQ(Get<TriggerRecorder>("Zone").enters, 1); }
        if (k == 45) { EXPECT_EQ(Get<TriggerRecorder>("Zone").leaves, 0); }
    }
    for (const char* side : {"Zone", "Walker"}) {
        SCOPED_TRACE(side);
        auto& r = Get<TriggerRecorder>(side);
        EXPECT_EQ(r.enters, 1);
        EXPECT_EQ(r.stays, 29);  // not in the step of the entry
        EXPECT_EQ(r.leaves, 1);
    }
    std::vector<std::string> first(Lines().begin(), Lines().begin() + 4);
    // For each event the trigger's side is told first, then the other object, which is also why
    // the walker has the last line.
    EXPECT_EQ(first, (std::vector<std::string>{"Zone enter Walker", "Walker enter Zone", "Zone stay Walker", "Walker stay Zone"}));
    EXPECT_EQ(Lines().back(), "Walker leave Zone");
}

TEST_F(PhysicsTest, LeaveWhenTheVolumeGoesAway) {
    struct Case {
        const char* what;
        void (*act)(PhysicsTest&);
        int zoneLeaves;  // a hidden or removed volume hears nothing
    } cases[] = {
        {"object hidden", [](PhysicsTest& t) { t.Find("Zone").SetActive(false); }, 0},
        {"collider disabled", [](PhysicsTest& t) { t.Find("Zone").GetComponent<Collider>()->enabled = false; }, 1},
        {"trigger turned solid", [](PhysicsTest& t) { t.Find("Zone").GetComponent<Collider>()->isTrigger = false; }, 1},
        {"object removed", [](PhysicsTest& t) { t.engine->GetScene().Remove(t.Find("Zone")); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(std::string("[") + kZone + ", " + Walker("0") + "]");
        Steps(3);
        auto& walker = Get<TriggerRecorder>("Walker");
        ASSERT_EQ(walker.enters, 1);
        TriggerRecorder* zone = &Get<TriggerRecorder>("Zone");
        // The volume's own count is taken before the change, so that only a leave caused by it is
        // measured.
        int zoneLeavesBefore = zone->leaves;
        c.act(*this);
        Steps(1);
        EXPECT_EQ(walker.leaves, 1);
        // The pointer may be followed only while the scene still has the zone, as one case removes
        // the object.
        if (engine->GetScene().Find("Zone")) { EXPECT_EQ(zone->leaves - zoneLeavesBefore, c.zoneLeaves); }
        int stays = walker.stays;
        // Once the leave is out the pair must be forgotten: more steps may bring no second leave,
        // no stay and no new entry.
        Steps(3);
        EXPECT_EQ(walker.leaves, 1);
        EXPECT_EQ(walker.stays, stays);
        EXPECT_EQ(walker.enters, 1);
    }
}

TEST_F(PhysicsTest, UnloadingTheLevelTellsNoOne) {
    Load(std::string("[") + kZone + ", " + Walker("0") + "]");
    Steps(2);
    // One overlap is one pair, though both objects are told of it.
    EXPECT_EQ(physics.TriggerPairCount(), 1u);
    // Cleared so that a leave sent during the unloading would be the first line to show up.
    engine->log.Clear();
    Load("[]");
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(physics.TriggerPairCount(), 0u);
    EXPECT_EQ(physics.ColliderCount(), 0u);
}

// Neither object moves: hiding the volume ends the pair and showing it starts a new one. The
// recorders keep their counts through the hiding, so the second entry makes 2.
TEST_F(PhysicsTest, ShownAgainTheVolumeReportsAFreshEntry) {
    Load(std::string("[") + kZone + ", " + Walker("0") + "]");
    Steps(2);
    Find("Zone").SetActive(false);
    Steps(2);
    Find("Zone").SetActive(true);
    Steps(1);
    EXPECT_EQ(Get<TriggerRecorder>("Walker").enters, 2);
    EXPECT_EQ(Get<TriggerRecorder>("Zone").enters, 2);
}

TEST_F(PhysicsTest, DisabledComponentIsStillToldOfAnEntry) {
    Load(R"([{"name": "Zone", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
                {"type": "TriggerRecorder", "enabled": false}]}, )" + Walker("0") + "]");
    Steps(2);
    EXPECT_EQ(Get<TriggerRecorder>("Zone").enters, 1);
    EXPECT_EQ(Get<TriggerRecorder>("Zone").stays, 1);
}

// A pair reports when one side is a trigger and at least one side belongs to a body, kinematic or
// not. The body may be on either side. Two solid bodies overlap without any trigger event.
TEST_F(PhysicsTest, WhichPairsReport) {
    struct Case {
        const char* what;
        const char* mover;  // components of the object moved into the zone
        const char* zone;   // components of the zone
        int enters;
    } cases[] = {
        {"static collider into a static trigger", R"({"type": "BoxCollider"})", R"({"type": "BoxCollider", "isTrigger": true})", 0},
        {"static trigger into a static trigger", R"({"type": "BoxCollider", "isTrigger": true})", R"({"type": "BoxCollider", "isTrigger": true})", 0},
        {"kinematic body into a static trigger", R"({"type": "BoxCollider"}, {"type": "RigidBody", "isKinematic": true})",
         R"({"type": "BoxCollider", "isTrigger": true})", 1},
        {"trigger on a body into a static collider", R"({"type": "BoxCollider", "isTrigger": true}, {"type": "RigidBody", "useGravity": false})",
         R"({"type": "BoxCollider"})", 1},
        {"body into a solid body", R"({"type": "BoxCollider"}, {"type": "RigidBody", "isKinematic": true})",
         R"({"type": "BoxCollider"}, {"type": "RigidBody", "isKinematic": true})", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(R"([{"name": "Zone", "components": [)" + std::string(c.zone) + R"(, {"type": "TriggerRecorder"}]},
                 {"name": "Mover", "position": [5, 0, 0], "components": [)" + c.mover + R"(, {"type": "TriggerRecorder"}]}])");
        Steps(2);
        // The steps before this run with the boxes 5 apart, so an entry can only come from the
        // move. At 0.5 the mover spans 0 to 1 and overlaps the zone's -0.5 to 0.5 by half.
        Find("Mover").transform.SetPosition({0.5f, 0, 0});
        Steps(2);
        EXPECT_EQ(Get<TriggerRecorder>("Zone").enters, c.enters);
        EXPECT_EQ(Get<TriggerRecorder>("Mover").enters, c.enters);
    }
}

// The ledge spans x from 1.5 to 2.5, clear of the body's own ball at 0. The child's trigger meets
// it while its centre is between y = 2.3 and 1.7, half the ledge's thickness plus the radius on
// either side of 2. The child has no body of its own and counts through its parent's.
TEST_F(PhysicsTest, TriggerOnAChildRidesWithItsFallingBody) {
    // The body falls past the ledge; its child's trigger, 2 to the side, passes through it.
    Load(R"([{"name": "Ledge", "position": [2, 2, 0], "components": [{"type": "BoxCollider", "size": [1, 0.2, 1]}]},
             {"name": "Faller", "position": [0, 5, 0], "components": [{"type": "SphereCollider", "radius": 0.2}, {"type": "RigidBody"},
                {"type": "TriggerRecorder"}],
              "children": [{"name": "Feeler", "position": [2, 0, 0], "components": [{"type": "SphereCollider", "radius": 0.2, "isTrigger": true},
                {"type": "TriggerRecorder"}]}]}])");
    Steps(90);
    EXPECT_LT(Y("Faller"), 0.0f);  // fell straight past
    EXPECT_EQ(Get<TriggerRecorder>("Faller/Feeler").enters, 1);
    EXPECT_EQ(Get<TriggerRecorder>("Faller/Feeler").leaves, 1);
    EXPECT_EQ(Get<TriggerRecorder>("Faller").enters, 1);  // the body's object hears it too
    EXPECT_EQ(Lines().front(), "Feeler enter Ledge");
}

TEST_F(PhysicsTest, ChildCollidersOfABodyReportThemselvesAndTellTheBody) {
    Load(R"([{"name": "Zone", "position": [2, 0, 0], "components": [{"type": "SphereCollider", "isTrigger": true}, {"type": "TriggerRecorder"}]},
             {"name": "Cart", "position": [0, 0, 5], "components": [{"type": "RigidBody", "isKinematic": true}, {"type": "TriggerRecorder"}],
              "children": [
                {"name": "Left", "position": [-2, 0, 0], "components": [{"type": "BoxCollider"}, {"type": "TriggerRecorder"}]},
                {"name": "Right", "position": [2, 0, 0], "components": [{"type": "BoxCollider"}, {"type": "TriggerRecorder"}]}]}])");
    Steps(1);
    Get<RigidBody>("Cart").MovePosition({0, 0, 0});
    Steps(1);
    // The whole log is compared, so nothing may be reported before the move. The trigger hears
    // first, then the touching child, then the object with the body. Left ends up at x = -2, far
    // from the zone.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Zone enter Right", "Right enter Zone", "Cart enter Zone"}));
    EXPECT_EQ(Get<TriggerRecorder>("Cart/Left").enters, 0);
    // The child's own collider is what a ray meets, too.
    auto hit = physics.Raycast({-2, 5, 0}, {0, -1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name, "Left");
}

}  // namespace
}  // namespace lt::test

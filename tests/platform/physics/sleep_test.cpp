/*
 * Checks when resting bodies fall asleep, that sleep leaves them untouched, and what wakes them.
 * The tests load a small stack of crates, step the engine until it is still, disturb one thing and
 * step again to see the effect. Loading anew for each disturbance keeps one case from leaking into
 * the next.
 */
#include <functional>

#include "physics_fixture.h"
#include "platform/scene/scene.h"

namespace lt::test {
namespace {

// A 10 x 1 x 10 floor whose top is at y = 0, a crate resting on it and a second one on
// top of the first.
const char* kStack = R"([
  {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]},
  {"name": "Low", "position": [0, 0.5, 0], "components": [{"type": "BoxCollider"}, {"type": "RigidBody"}]},
  {"name": "High", "position": [0, 1.5, 0], "components": [{"type": "BoxCollider"}, {"type": "RigidBody"}]}
])";

struct SleepTest : PhysicsTest {
    // Leaves both crates asleep on a freshly loaded level, so references taken before the call are
    // stale. The 200 steps last 3.3 s, which leaves about 1.3 s for settling. It returns void
    // because the ASSERT macros require that.
    void Settle() {
        Load(kStack);
        Steps(200);  // a moment to settle, then Bullet's two still seconds
        ASSERT_TRUE(Get<RigidBody>("Low").Sleeping());
        ASSERT_TRUE(Get<RigidBody>("High").Sleeping());
    }
};

TEST_F(SleepTest, ASettledStackSleepsAndStaysExactlyWhereItIs) {
    Settle();
    Vec3 low = Find("Low").transform.Position(), high = Find("High").transform.Position();
    unsigned version = Find("High").transform.Version();
    Steps(60);
    // Compared without a tolerance, since a sleeping body must not drift at all.
    EXPECT_EQ(Find("Low").transform.Position(), low);
    EXPECT_EQ(Find("High").transform.Position(), high);
    EXPECT_EQ(Find("High").transform.Version(), version);  // not even rewritten
    EXPECT_NEAR(high.y, 1.5f, 0.02f);
}

TEST_F(SleepTest, WhatWakesASleepingBody) {
    struct Case {
        const char* what;
        std::function<void(SleepTest&)> disturb;
        const char* falls;  // the crate that must then drop below y = 0.9
    } cases[] = {
        {"velocity set", [](SleepTest& t) { t.Get<RigidBody>("High").SetVelocity({0, 0, 6}); }, "High"},
        {"moved by its transform", [](SleepTest& t) { t.Find("High").transform.SetPosition({3, 1.5f, 0}); }, "High"},
        {"MovePosition", [](SleepTest& t) { t.Get<RigidBody>("High").MovePosition({-3, 1.5f, 0}); }, "High"},
        {"the crate beneath hidden", [](SleepTest& t) { t.Find("Low").SetActive(false); }, "High"},
        {"the crate beneath removed", [](SleepTest& t) { t.engine->GetScene().Remove(t.Find("Low")); }, "High"},
        {"the crate beneath teleported", [](SleepTest& t) { t.Find("Low").transform.SetPosition({4, 0.5f, 4}); }, "High"},
        {"the floor hidden", [](SleepTest& t) { t.Find("Floor").SetActive(false); }, "Low"},
        {"the floor moved away", [](SleepTest& t) { t.Find("Floor").transform.SetPosition({20, -0.5f, 0}); }, "Low"},
        {"a field changed", [](SleepTest& t) { t.Get<RigidBody>("High").useGravity = false; }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settle();
        c.disturb(*this);
        Steps(1);
        // Without gravity the crate just floats where it is, so being awake is the only sign to
        // look for.
        if (!c.falls) {
            EXPECT_FALSE(Get<RigidBody>("High").Sleeping());
            continue;
        }
        Steps(30);
        // High rests at 1.5 on the other crate and at 0.5 on the floor, so below 0.9 it has lost
        // its support. Low rests at 0.5, and below -0.5 it is beneath where the floor's top was.
        if (std::string(c.falls) == "High") EXPECT_LT(Y("High"), 0.9f);
        else EXPECT_LT(Y("Low"), -0.5f);
    }
}

TEST_F(SleepTest, AMovingBodyWakesTheOneItHits) {
    // A floating ball beside the stack: asleep too, until it is thrown.
    std::string level = kStack;
    // The last bracket closes the level's array, so the ball goes in as one more element, with its
    // own leading comma.
    level.insert(level.rfind(']'), R"(, {"name": "Ball", "position": [-4, 1.5, 0], "components": [
        {"type": "SphereCollider", "radius": 0.25}, {"type": "RigidBody", "mass": 5, "useGravity": false}]})");
    Load(level);
    Steps(200);
    ASSERT_TRUE(Get<RigidBody>("Ball").Sleeping());
    ASSERT_TRUE(Get<RigidBody>("High").Sleeping());
    Get<RigidBody>("Ball").SetVelocity({8, 0, 0});
    // The gap from the ball's edge at -3.75 to the crate's side at -0.5 is 3.25 m, about 25 steps
    // at 8 m/s, which leaves some 15 for the push to show.
    Steps(40);
    EXPECT_FALSE(Get<RigidBody>("High").Sleeping());
    EXPECT_GT(Find("High").transform.Position().x, 0.2f);  // knocked off the stack
}

TEST_F(SleepTest, ABodyWhoseVelocityIsSetEveryStepNeverSleeps) {
    Load(kStack);
    auto& low = Get<RigidBody>("Low");
    // 300 steps are well past the 200 in which an undisturbed stack sleeps. Passing the current y
    // back leaves falling and resting to the simulation.
    for (int i = 0; i < 300; ++i) {
        low.SetVelocity({0, low.Velocity().y, 0});
        Steps(1);
    }
    EXPECT_FALSE(low.Sleeping());
}

}  // namespace
}  // namespace lt::test

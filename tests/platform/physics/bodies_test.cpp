/*
 * Runs rigid bodies through whole engine steps and checks where they end up. A test builds a scene
 * from JSON text, advances it with Steps, changes bodies through their components in between, and
 * reads the result from transforms, velocities or ray casts. Expected values come from simple
 * mechanics at 60 steps a second, with tolerances for stepping and contact. The last test compares
 * two complete runs bit for bit, so the pile it loads must be built the same way each time.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "physics_fixture.h"
#include "platform/physics/capsule_collider.h"

namespace lt::test {
namespace {

// A 10 x 1 x 10 floor whose top is at y = 0, and a unit box above it.
const char* kFloor = R"({"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]})";

// Builds the JSON of one object with a default box collider and a rigid body. position is a JSON
// array as text, and body a JSON object whose outer braces are cut off so that its fields can
// follow the type: {"drag": 1} becomes , "drag": 1. An empty body is handled apart, since a comma
// with nothing after it would not be valid JSON.
std::string Box(const std::string& name, const std::string& position, const std::string& body = "{}") {
    return R"({"name": ")" + name + R"(", "position": )" + position + R"(, "components": [{"type": "BoxCollider"}, )" +
           R"({"type": "RigidBody")" + (body == "{}" ? std::string() : ", " + body.substr(1, body.size() - 2)) + "}]}";
}

TEST_F(PhysicsTest, BodyFallsUnderGravityAndLandsOnAStaticBox) {
    Load(std::string("[") + kFloor + ", " + Box("Box", "[0, 5, 0]") + "]");
    Steps(30);  // half a second of free fall: 5 - g t^2 / 2
    // After half a second this is 5 - 1.226 = 3.774, and the speed 9.81 * 0.5 = 4.9 downwards. The
    // tolerance leaves room for the error of fixed steps.
    EXPECT_NEAR(Y("Box"), 5 - 0.5f * 9.81f * 0.25f, 0.05f);
    EXPECT_LT(Get<RigidBody>("Box").Velocity().y, -4.5f);
    Steps(150);
    EXPECT_NEAR(Y("Box"), 0.5f, 0.02f);  // resting on the floor's top
    EXPECT_NEAR(Get<RigidBody>("Box").Velocity().Length(), 0, 0.05f);
}

TEST_F(PhysicsTest, BodiesThatDoNotFall) {
    struct Case {
        const char* what;
        const char* body;
    } cases[] = {
        {"kinematic", R"({"isKinematic": true})"},
        {"no gravity", R"({"useGravity": false})"},
        {"position y frozen", R"({"freezePositionY": true})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // There is no floor, so a body that did fall would be almost 5 units lower after these 60
        // steps.
        Load("[" + Box("Box", "[0, 5, 0]", c.body) + "]");
        Steps(60);
        EXPECT_FLOAT_EQ(Y("Box"), 5);
    }
}

TEST_F(PhysicsTest, FrozenRotationKeepsABoxOverAnEdgeFromTipping) {
    // Nine tenths of the box hang over the floor's edge at x = 5.
    for (bool frozen : {false, true}) {
        SCOPED_TRACE(frozen ? "frozen" : "free");
        std::string body = frozen ? R"({"freezeRotationX": true, "freezeRotationY": true, "freezeRotationZ": true})" : "{}";
        Load(std::string("[") + kFloor + ", " + Box("Box", "[5.4, 0.5, 0]", body) + "]");
        Steps(60);
        // The angle in degrees from the unturned pose, whichever axis the box tips about.
        float tipped = Angle(Find("Box").transform.Rotation(), Quat::Identity());
        if (frozen) EXPECT_LT(tipped, 0.01f);
        else EXPECT_GT(tipped, 10.0f);
    }
}

TEST_F(PhysicsTest, MovePositionTakesEffectAtTheNextStep) {
    Load("[" + Box("Kin", "[0, 0, 0]", R"({"isKinematic": true})") + ", " + Box("Dyn", "[0, 10, 0]", R"({"useGravity": false})") + "]");
    Steps(1);
    auto& kin = Get<RigidBody>("Kin");
    auto& dyn = Get<RigidBody>("Dyn");
    kin.MovePosition({1, 0, 0});
    kin.MovePosition({3, 0, 0});  // the last request before the step wins
    kin.MoveRotation(Quat::Euler(0, 90, 0));
    dyn.MovePosition({0, 10, 4});
    // Until a step runs, the requests must not show in the transforms.
    EXPECT_EQ(Find("Kin").transform.Position(), Vec3(0, 0, 0));
    EXPECT_EQ(Find("Dyn").transform.Position(), Vec3(0, 10, 0));
    Steps(1);
    EXPECT_EQ(Find("Kin").transform.Position(), Vec3(3, 0, 0));
    EXPECT_LT(Angle(Find("Kin").transform.Rotation(), Quat::Euler(0, 90, 0)), 0.01f);
    Vec3 d = Find("Dyn").transform.Position();
    EXPECT_NEAR(d.z, 4, 1e-4f);
    // Carried out once: the next step leaves both where they are.
    Steps(1);
    EXPECT_EQ(Find("Kin").transform.Position(), Vec3(3, 0, 0));
    // Had the move been left on the body as a velocity of 4 units a step, Dyn would now be at z =
    // 8.
    EXPECT_NEAR(Find("Dyn").transform.Position().z, 4, 1e-4f);
}

TEST_F(PhysicsTest, KinematicMovePushesADynamicBoxAside) {
    Load(std::string("[") + kFloor + ", " + Box("Pusher", "[-2, 0.5, 0]", R"({"isKinematic": true})") + ", " + Box("Crate", "[0, 0.5, 0]") + "]");
    auto& pusher = Get<RigidBody>("Pusher");
    for (int i = 1; i <= 60; ++i) {
        // The pusher advances 0.05 a step, touches the crate when its centre reaches x = -1 at i =
        // 20, and ends at -2 + 3 = 1.
        pusher.MovePosition({-2 + 0.05f * i, 0.5f, 0});
        Steps(1);
    }
    EXPECT_FLOAT_EQ(Find("Pusher").transform.Position().x, 1);
    // Two boxes of half width 0.5 keep their centres at least 1 apart, so a crate in front of a
    // pusher at 1 is near 2. The 0.1 allows for slight overlap in the contact.
    EXPECT_GT(Find("Crate").transform.Position().x, 1.9f);  // kept ahead of the pusher
}

TEST_F(PhysicsTest, VelocityAndKinematicSwitchWhilePlaying) {
    Load("[" + Box("Box", "[0, 5, 0]", R"({"useGravity": false})") + "]");
    auto& rb = Get<RigidBody>("Box");
    rb.SetVelocity({2, 0, 0});
    rb.AddVelocity({0, 0, 1});
    EXPECT_EQ(rb.Velocity(), Vec3(2, 0, 1));
    Steps(60);
    EXPECT_NEAR(Find("Box").transform.Position().x, 2, 1e-3f);
    EXPECT_NEAR(Find("Box").transform.Position().z, 1, 1e-3f);
    rb.SetKinematic(true);
    Steps(30);
    EXPECT_NEAR(Find("Box").transform.Position().x, 2, 1e-3f);  // a kinematic body goes only where it is sent
    rb.SetKinematic(false);
    // The box had no gravity at load, so it must be switched on for the body to fall. Half a
    // second then takes it about 1.2 down, to roughly 3.8.
    rb.SetUseGravity(true);
    Steps(30);
    EXPECT_LT(Y("Box"), 4.0f);
}

TEST_F(PhysicsTest, DragTakesOneOverOnePlusDragTimesDtEachStep) {
    Load("[" + Box("Box", "[0, 5, 0]", R"({"useGravity": false, "drag": 1, "angularDrag": 0})") + "]");
    auto& rb = Get<RigidBody>("Box");
    rb.SetVelocity({10, 0, 0});
    rb.SetAngularVelocity({0, 2, 0});
    Steps(60);
    // Each step multiplies the speed by 60/61, which over 60 steps leaves about 3.71 of 10. Plain
    // exponential decay would leave 3.68, outside the tolerance, so this also fixes the formula.
    // The spin has no drag and stays at 2.
    EXPECT_NEAR(rb.Velocity().x, 10 * std::pow(1 / (1 + kDt), 60.0f), 0.01f);
    EXPECT_NEAR(rb.AngularVelocity().y, 2, 1e-4f);
}

TEST_F(PhysicsTest, NestedBodiesMoveParentsFirst) {
    // The hero's arrangement: a dynamic capsule body and, as its child, a camera with a
    // kinematic body of its own; both turned by requests in the same step.
    Load(std::string("[") + kFloor + R"(, {"name": "Hero", "position": [0, 0.865, 0], "components": [
        {"type": "CapsuleCollider", "radius": 0.3, "height": 1.73},
        {"type": "RigidBody", "freezeRotationX": true, "freezeRotationY": true, "freezeRotationZ": true}],
        "children": [{"name": "Cam", "position": [0, 0.611, 0], "components": [{"type": "RigidBody", "isKinematic": true}]}]}])");
    Steps(10);
    Get<RigidBody>("Hero").MoveRotation(Quat::Euler(0, 30, 0));
    // Requests are in world space. The hero's turn must be applied before the camera's: in the
    // other order the hero would carry the already turned camera round by another 30 degrees.
    Get<RigidBody>("Hero/Cam").MoveRotation(Quat::Euler(10, 30, 0));
    Get<RigidBody>("Hero").MovePosition({1, 0.865f, 0});
    Steps(1);
    Transform& cam = Find("Hero/Cam").transform;
    EXPECT_LT(Angle(Find("Hero").transform.Rotation(), Quat::Euler(0, 30, 0)), 0.01f);
    EXPECT_LT(Angle(cam.Rotation(), Quat::Euler(10, 30, 0)), 0.01f);
    // World yaw 30 and pitch 10, seen from a parent with yaw 30, leave only the pitch of 10.
    EXPECT_LT(Angle(cam.LocalRotation(), Quat::Euler(10, 0, 0)), 0.01f);
    EXPECT_NEAR(cam.LocalPosition().y, 0.611f, 1e-4f);
    EXPECT_NEAR(cam.Position().x, 1, 1e-3f);  // carried along with the hero
    Steps(30);
    EXPECT_NEAR(Y("Hero"), 0.865f, 0.02f);  // the camera's body does not drag the hero down
    EXPECT_NEAR(cam.LocalPosition().y, 0.611f, 1e-4f);
}

TEST_F(PhysicsTest, CapsuleHeightChangedWhilePlaying) {
    Load(std::string("[") + kFloor + R"(, {"name": "Hero", "position": [0, 2, 0], "components": [
        {"type": "CapsuleCollider", "radius": 0.3, "height": 1.73},
        {"type": "RigidBody", "freezeRotationX": true, "freezeRotationY": true, "freezeRotationZ": true}]}])");
    Steps(120);
    EXPECT_NEAR(Y("Hero"), 0.865f, 0.02f);
    // The height of the first surface met straight down from y = 5, which is the top of the
    // capsule while the hero stands there.
    auto topHit = [&] { return physics.Raycast({0, 5, 0}, {0, -1, 0}, 10)->point.y; };
    EXPECT_NEAR(topHit(), 1.73f, 0.02f);
    Get<CapsuleCollider>("Hero").height = 1;  // crouch: the capsule shrinks about its centre, then settles
    Steps(1);
    // The centre is still at 0.865 with half the new height above it, so the top is at 1.365 and
    // the lower end hangs 0.365 over the floor.
    EXPECT_NEAR(topHit(), 0.865f + 0.5f, 0.05f);
    Steps(120);
    EXPECT_NEAR(Y("Hero"), 0.5f, 0.02f);
    EXPECT_NEAR(topHit(), 1.0f, 0.02f);
    // Growing about the centre at 0.5 puts the lower end 0.365 below the floor's top, and the
    // contact has to lift the hero back to 0.865.
    Get<CapsuleCollider>("Hero").height = 1.73f;
    Steps(120);
    EXPECT_NEAR(Y("Hero"), 0.865f, 0.02f);
}

TEST_F(PhysicsTest, DeactivatedBodyTakesNoPartAndRestartsAtRest) {
    Load(std::string("[") + kFloor + ", " + Box("Box", "[0, 5, 0]") + "]");
    Steps(20);
    Find("Box").SetActive(false);
    float held = Y("Box");
    Steps(20);
    EXPECT_EQ(Y("Box"), held);
    auto hit = physics.Raycast({0, 10, 0}, {0, -1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name, "Floor");  // the hidden box is not in the way
    Find("Box").transform.SetPosition({0, 3, 0});
    Find("Box").SetActive(true);
    Steps(1);
    // One step of gravity is 9.81 / 60 = 0.16. Speed kept from the 20 steps before hiding would
    // add about 3.3 to it.
    EXPECT_NEAR(Get<RigidBody>("Box").Velocity().y, -9.81f * kDt, 1e-3f);  // falling afresh from rest
}

// Poses of every object, as raw bits.
std::vector<float> Poses(Scene& scene) {
    std::vector<float> out;
    for (const auto& o : scene.Objects()) {
        Vec3 p = o->transform.Position();
        Quat q = o->transform.Rotation();
        // Seven floats for each object, position first; the height check on the pile relies on
        // this layout.
        out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    return out;
}

// The floor and twelve bodies, boxes and spheres by turns, starting 0.9 apart in height from 1 to
// 10.9. The shifts in x and z and the differing turns keep them from stacking straight, so they
// collide and tumble. Everything is computed from i, so each call gives the same text.
std::string Pile() {
    std::string objects = std::string("[") + kFloor;
    for (int i = 0; i < 12; ++i) {
        std::string pos = "[" + std::to_string((i % 3) * 0.4f - 0.4f) + ", " + std::to_string(1 + i * 0.9f) + ", " +
                          std::to_string((i % 2) * 0.3f) + "]";
        objects += R"(, {"name": "B)" + std::to_string(i) + R"(", "position": )" + pos + R"(, "rotation": [)" +
                   std::to_string(i * 17) + ", " + std::to_string(i * 31) + R"(, 5], "components": [{"type": ")" +
                   (i % 2 ? "SphereCollider" : "BoxCollider") + R"("}, {"type": "RigidBody"}]})";
    }
    return objects + "]";
}

TEST_F(PhysicsTest, IdenticalRunsGiveBitIdenticalPoses) {
    Load(Pile());
    Steps(180);
    std::vector<float> first = Poses(engine->GetScene());

    PhysicsHarness again;  // a fresh engine and world
    again.Load(Pile());
    again.Steps(180);
    std::vector<float> second = Poses(again.engine->GetScene());
    ASSERT_EQ(first.size(), second.size());
    // Comparing bytes leaves no tolerance: even 0.0 against -0.0 would count as a difference.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // And the pile did fall and tumble: the highest one started at 10.9.
    float top = 0;
    // y is the second of the seven floats. Starting at 1 leaves out the first object in the list.
    for (std::size_t i = 1; i < first.size() / 7; ++i) top = std::max(top, first[i * 7 + 1]);
    EXPECT_LT(top, 5.0f);
}

}  // namespace
}  // namespace lt::test

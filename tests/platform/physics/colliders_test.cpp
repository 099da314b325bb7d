/*
 * Covers colliders made from meshes and colliders whose object gains a body during play. Scenes
 * are loaded from JSON and stepped, then checked by resting heights, ray hits and the lines of the
 * engine's log. A mesh that cannot be read must leave the rest running and be reported a single
 * time.
 */
#include "physics_fixture.h"
#include "platform/loop/log.h"

namespace lt::test {
namespace {

TEST_F(PhysicsTest, MeshCollidersFromBuiltInShapes) {
    // A static plane of triangles as the floor, a convex cylinder (height 2) on a body.
    Load(R"([{"name": "Ground", "components": [{"type": "MeshCollider", "mesh": "plane"}]},
             {"name": "Drum", "position": [0, 3, 0], "components": [{"type": "MeshCollider", "mesh": "cylinder", "convex": true},
                {"type": "RigidBody", "freezeRotationX": true, "freezeRotationZ": true}]},
             {"name": "Pane", "position": [3, 1, 0], "components": [{"type": "MeshCollider", "mesh": "quad"}]}])");
    Steps(120);
    // Half the cylinder's height of 2 keeps its centre 1 above the plane.
    EXPECT_NEAR(Y("Drum"), 1.0f, 0.03f);
    // Triangles are solid from both sides.
    for (float z : {-2.0f, 2.0f}) {
        // The direction points from either side to the pane at z = 0 and has length 2. The
        // distance is still expected in world units, 2 and not 1.
        auto hit = physics.Raycast({3, 1, z}, {0, 0, -z}, 5);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object->name, "Pane");
        EXPECT_NEAR(hit->distance, 2, 1e-3f);
    }
}

TEST_F(PhysicsTest, UnreadableMeshIsReportedAndLeftOut) {
    Load(R"([{"name": "Props", "children": [{"name": "Vase", "components": [{"type": "MeshCollider", "mesh": "no/such/vase.obj"}]}]}])");
    Steps(3);
    int reports = 0;
    for (const std::string& line : engine->diag.Lines())
        if (line.find("Props/Vase MeshCollider") != std::string::npos && line.find("no/such/vase.obj") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);  // once, not every step
    EXPECT_FALSE(physics.Raycast({0, 5, 0}, {0, -1, 0}, 10));
}

TEST_F(PhysicsTest, ABodyAddedWhilePlayingTakesOverItsObjectsCollider) {
    Load(R"([{"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]},
             {"name": "Crate", "position": [0, 3, 0], "components": [{"type": "BoxCollider"}]}])");
    Steps(10);
    EXPECT_FLOAT_EQ(Y("Crate"), 3);  // static so far
    Find("Crate").AddComponent<RigidBody>();
    Steps(120);
    // The same collider now falls with the body and rests half its height above the floor.
    EXPECT_NEAR(Y("Crate"), 0.5f, 0.02f);
}

}  // namespace
}  // namespace lt::test

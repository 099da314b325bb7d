/*
 * Checks ray and line queries against boxes placed by JSON levels: reach, layer masks, triggers,
 * moved and hidden objects, and rays through screen pixels. Each test loads its own level through
 * the shared harness and then asks the physics world directly. A query may follow a load at once,
 * but after an object moves, the world has to be stepped or synced before a ray finds it in its
 * new place.
 */
#include <cmath>

#include "physics_fixture.h"
#include "platform/physics/collider.h"
#include "platform/render/render_math.h"
#include "platform/scene/scene.h"

namespace lt::test {
namespace {

// Builds one JSON object, so callers add the array brackets and the commas between objects. The
// box is 1 times the scale on each side, which puts its near face at p.z - scale / 2. The name
// goes in as it is and must need no JSON escaping.
std::string BoxAt(const std::string& name, Vec3 p, int layer = 0, float scale = 1, bool trigger = false) {
    return R"({"name": ")" + name + R"(", "layer": )" + std::to_string(layer) + R"(, "position": [)" + std::to_string(p.x) +
           ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + R"(], "scale": [)" + std::to_string(scale) + ", " +
           std::to_string(scale) + ", " + std::to_string(scale) + R"(], "components": [{"type": "BoxCollider", "isTrigger": )" +
           (trigger ? "true" : "false") + "}]}";
}

// The length counts to the near face, not to the centre: 2.9 - 0.5 = 2.4 is within 2.5 and 3.1 -
// 0.5 = 2.6 is not, while at scale 1.2 the faces lie at 2.4 and 2.6.
TEST_F(PhysicsTest, RayOfLimitedLengthReachesFacesWithinIt) {
    struct Case {
        float centre, scale;
        bool hit;
    } cases[] = {{2.9f, 1, true}, {3.1f, 1, false}, {3.0f, 1.2f, true}, {3.2f, 1.2f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.centre) + " x" + std::to_string(c.scale));
        Load("[" + BoxAt("Item", {0, 0, c.centre}, 10, c.scale) + "]");
        auto hit = physics.Raycast({0, 0, 0}, {0, 0, 1}, 2.5f, kAllLayers);
        ASSERT_EQ(hit.has_value(), c.hit);
        if (!hit) continue;
        EXPECT_EQ(hit->object->name, "Item");
        EXPECT_NEAR(hit->distance, c.centre - 0.5f * c.scale, 1e-3f);
        EXPECT_NEAR(hit->point.z, hit->distance, 1e-5f);
        EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
    }
}

TEST_F(PhysicsTest, LayerMasks) {
    struct Case {
        int layer;
        std::uint32_t mask;
        bool hit;
    } cases[] = {
        {10, 1u << 10, true}, {10, ~(1u << 10), false}, {11, 1u << 10, false},
        {2, kDefaultRaycastMask, false}, {2, kAllLayers, true}, {0, kDefaultRaycastMask, true}, {31, kDefaultRaycastMask, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("layer " + std::to_string(c.layer) + " mask " + std::to_string(c.mask));
        Load("[" + BoxAt("Box", {0, 0, 5}, c.layer) + "]");
        // Bit n of a mask lets layer n be hit. Both queries cover the same 10 units along z, so
        // they must agree in each row.
        EXPECT_EQ(physics.Raycast({0, 0, 0}, {0, 0, 1}, 10, c.mask).has_value(), c.hit);
        EXPECT_EQ(physics.Linecast({0, 0, 0}, {0, 0, 10}, c.mask).has_value(), c.hit);
    }
    Load("[" + BoxAt("Box", {0, 0, 5}, 2) + "]");
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}));  // the default mask leaves layer 2 out
}

// The room spans -2 to 2 and holds the ray's start, so it is not reported. The zone's face is at 5
// - 0.5 = 4.5 and the wall's at 7.5, and results come nearest first.
TEST_F(PhysicsTest, TriggersAreHitButNotTheColliderARayStartsIn) {
    Load("[" + BoxAt("Room", {0, 0, 0}, 0, 4) + ", " + BoxAt("Zone", {0, 0, 5}, 0, 1, true) + ", " + BoxAt("Wall", {0, 0, 8}) + "]");
    auto all = physics.RaycastAll({0, 0, 0}, {0, 0, 1}, 20);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].object->name, "Zone");
    EXPECT_NEAR(all[0].distance, 4.5f, 1e-3f);
    EXPECT_EQ(all[1].object->name, "Wall");
    auto first = physics.Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->object->name, "Zone");
}

TEST_F(PhysicsTest, LineOfSightBlockedByAWall) {
    Load("[" + BoxAt("Wall", {0, 1, 5}) + ", " + BoxAt("Target", {0, 1, 10}) + "]");
    // The line ends at z = 9, short of the target's face at 9.5, so hiding the wall leaves it
    // clear.
    auto blocked = physics.Linecast({0, 1, 0}, {0, 1, 9});
    ASSERT_TRUE(blocked);
    EXPECT_EQ(blocked->object->name, "Wall");
    EXPECT_NEAR(blocked->distance, 4.5f, 1e-3f);
    EXPECT_FALSE(physics.Linecast({0, 1, 0}, {0, 1, 4}));  // stops short of the wall
    EXPECT_FALSE(physics.Linecast({0, 3, 0}, {0, 3, 9}));  // passes over it
    Find("Wall").SetActive(false);
    Steps(1);
    EXPECT_FALSE(physics.Linecast({0, 1, 0}, {0, 1, 9}));
}

TEST_F(PhysicsTest, CollidersFollowTheirObjects) {
    Load("[" + BoxAt("Box", {0, 0, 5}) + R"(, {"name": "Carrier", "position": [20, 0, 0]}])");
    auto hitAt = [&](float x) {
        auto hit = physics.Raycast({x, 0, 0}, {0, 0, 1}, 10);
        return hit && hit->object->name == "Box";
    };
    GameObject& box = Find("Box");
    GameObject& carrier = Find("Carrier");
    EXPECT_TRUE(hitAt(0));
    box.transform.SetPosition({3, 0, 5});
    EXPECT_TRUE(hitAt(0));  // rays see the world as the last step left it...
    physics.SyncTransforms();
    EXPECT_TRUE(hitAt(3));  // ...or as SyncTransforms put it
    EXPECT_FALSE(hitAt(0));
    box.transform.SetParent(&carrier.transform, false);  // local (3, 0, 5) under (20, 0, 0)
    Steps(1);
    EXPECT_TRUE(hitAt(23));
    carrier.transform.SetPosition({-10, 0, 0});
    Steps(1);
    EXPECT_TRUE(hitAt(-7));
    carrier.SetActive(false);
    Steps(1);
    EXPECT_FALSE(hitAt(-7));
    carrier.SetActive(true);
    box.transform.SetLocalScale({10, 1, 1});  // now 10 wide around x = -7
    Steps(1);
    // The box now spans -12 to -2; at its old width it ended at -6.5 and this ray would miss.
    EXPECT_TRUE(hitAt(-3));
}

TEST_F(PhysicsTest, ScreenPointRays) {
    Load("[" + BoxAt("Box", {0, 1, 5}) + "]");
    Vec3 eye{0, 1, -5};
    Mat4 viewProj = Perspective(60, 16.0f / 9, 0.3f, 1000) * ViewFromPose(eye, Quat::Identity());
    Mat4 inv = viewProj.Inverse();
    Vec2 screen{1280, 720};
    Ray centre = ScreenPointToRay(inv, {640, 360}, screen);
    EXPECT_NEAR(centre.origin.z, -4.7f, 1e-3f);  // on the near plane
    EXPECT_NEAR(centre.direction.z, 1, 1e-4f);
    Ray top = ScreenPointToRay(inv, {640, 720}, screen);  // the top edge: half the vertical field of view up
    EXPECT_NEAR(std::atan2(top.direction.y, top.direction.z) * 57.29578f, 30, 0.01f);
    Ray left = ScreenPointToRay(inv, {0, 360}, screen);
    EXPECT_LT(left.direction.x, 0);
    auto hit = physics.RaycastScreen(inv, {640, 360}, screen, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name, "Box");
    EXPECT_NEAR(hit->distance, 9.5f - 0.3f, 1e-3f);  // measured from the near plane
    // Pixel 700 is 340 / 360 of the way from the centre to the top edge, so the ray climbs 0.944 *
    // tan 30 = 0.545 per unit and passes well over the box.
    EXPECT_FALSE(physics.RaycastScreen(inv, {640, 700}, screen, 20));
}

}  // namespace
}  // namespace lt::test

// Colliders are mirrored into the physics world only when something about them changed:
// every kind of change must still get there, however far from the collider it was made.
#include <functional>
#include <memory>
#include <optional>

#include "physics_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/sphere_collider.h"

namespace lt::test {
namespace {

// A box at z = 5 two parents down, and another root to move it to; rays go along z.
constexpr const char* kNest = R"([{"name": "Root", "children": [{"name": "Mid", "children": [
        {"name": "Box", "position": [0, 0, 5], "components": [{"type": "BoxCollider"}]}]}]},
    {"name": "Other", "position": [20, 0, 0]}])";

// Each case gets a fresh scene, shows that a ray at x = 0 meets the box, makes one change, and
// allows a single step for it to arrive. It then looks for the box in its new place and for its
// absence from the old one, so a stale copy left behind fails as well.
TEST(ColliderChanges, EveryChangeToAColliderOrItsParentsReachesThePhysics) {
    struct Case {
        const char* what;
        std::function<void(PhysicsHarness&)> change;
        std::optional<float> hitAt;  // x where a ray now meets the box, if anywhere
        float missAt;                // x where it no longer does
    };
    const Case cases[] = {
        {"grandparent moved", [](PhysicsHarness& t) { t.Find("Root").transform.SetPosition({4, 0, 0}); }, 4, 0},
        {"parent turned", [](PhysicsHarness& t) { t.Find("Root/Mid").transform.SetEulerAngles({0, 90, 0}); }, 5, 0},
        {"box teleported", [](PhysicsHarness& t) { t.Find("Root/Mid/Box").transform.SetPosition({-3, 0, 5}); }, -3, 0},
        {"size grown", [](PhysicsHarness& t) { t.Get<BoxCollider>("Root/Mid/Box").size = {9, 1, 1}; }, 4, 6},
        {"centre moved", [](PhysicsHarness& t) { t.Get<BoxCollider>("Root/Mid/Box").center = {2, 0, 0}; }, 2, 0},
        {"collider disabled", [](PhysicsHarness& t) { t.Get<BoxCollider>("Root/Mid/Box").enabled = false; }, std::nullopt, 0},
        {"parent hidden", [](PhysicsHarness& t) { t.Find("Root/Mid").SetActive(false); }, std::nullopt, 0},
        {"moved to another parent", [](PhysicsHarness& t) { t.Find("Root/Mid/Box").transform.SetParent(&t.Find("Other").transform, false); }, 20, 0},
        {"the old parent moves after", [](PhysicsHarness& t) {
             // With true the box keeps its world place at x = 0, where false in the case before
             // kept its local place and took it to 20. Moving the former grandparent must then
             // leave it alone: a hit at 4 would mean it still followed Root.
             t.Find("Root/Mid/Box").transform.SetParent(&t.Find("Other").transform, true);
             t.Find("Root").transform.SetPosition({4, 0, 0});
         }, 0, 4},
        {"out and back under a moved parent", [](PhysicsHarness& t) {
             Transform& box = t.Find("Root/Mid/Box").transform;
             Transform& mid = t.Find("Root/Mid").transform;
             // The box ends under the same parent with the same local position as before, so
             // comparing only those would show no change. Mid moved while the box was away, which
             // puts the box at x = -6.
             box.SetParent(nullptr, false);
             mid.SetLocalPosition({-6, 0, 0});
             box.SetParent(&mid, false);
         }, -6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsHarness h;
        h.Load(kNest);
        // The ray runs along z from -10 to 20, past the box at z = 5 and also at z = 0, where
        // turning the parent by 90 degrees takes it. The name is compared so that nothing else
        // counts as a hit.
        auto hits = [&](float x) {
            auto hit = h.physics.Raycast({x, 0, -10}, {0, 0, 1}, 30);
            return hit && hit->object->name == "Box";
        };
        // The box has to be in the physics world before the change, or the test would only show
        // that new colliders are added.
        h.Steps(2);
        ASSERT_TRUE(hits(0));
        c.change(h);
        h.Steps(1);
        // Without a value the box should be gone from the world, and only the miss below is
        // checked.
        if (c.hitAt) {
            EXPECT_TRUE(hits(*c.hitAt));
        }
        EXPECT_FALSE(hits(c.missAt));
    }
}

// What lets a collider skip the rebuild: each field that shapes it must make it differ.
TEST(ColliderChanges, EveryShapingFieldMakesTheDescriptionDiffer) {
    struct Case {
        const char* what;
        // Makes a collider that belongs to no object, so the description is tested on the
        // collider's own fields alone.
        std::function<std::unique_ptr<Collider>()> make;
        std::function<void(Collider&)> change;
    };
    auto box = [] { return std::make_unique<BoxCollider>(); };
    auto sphere = [] { return std::make_unique<SphereCollider>(); };
    auto capsule = [] { return std::make_unique<CapsuleCollider>(); };
    auto mesh = [] {
        auto m = std::make_unique<MeshCollider>();
        // The changed name differs from this one by a single character near its end, so a match on
        // the first part of a long name would not pass.
        m->mesh = "models/a-rather-long-mesh-name.obj";
        return m;
    };
    const Case cases[] = {
        {"box centre", box, [](Collider& c) { static_cast<BoxCollider&>(c).center.y = 1; }},
        {"box size", box, [](Collider& c) { static_cast<BoxCollider&>(c).size.z = 2; }},
        {"sphere centre", sphere, [](Collider& c) { static_cast<SphereCollider&>(c).center.x = -1; }},
        {"sphere radius", sphere, [](Collider& c) { static_cast<SphereCollider&>(c).radius = 2; }},
        {"capsule centre", capsule, [](Collider& c) { static_cast<CapsuleCollider&>(c).center.z = 1; }},
        {"capsule radius", capsule, [](Collider& c) { static_cast<CapsuleCollider&>(c).radius = 0.2f; }},
        {"capsule height", capsule, [](Collider& c) { static_cast<CapsuleCollider&>(c).height = 1; }},
        {"capsule direction", capsule, [](Collider& c) { static_cast<CapsuleCollider&>(c).direction = CapsuleCollider::Z; }},
        {"mesh name", mesh, [](Collider& c) { static_cast<MeshCollider&>(c).mesh = "models/a-rather-long-mesh-name2.obj"; }},
        {"mesh convex", mesh, [](Collider& c) { static_cast<MeshCollider&>(c).convex = true; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::unique_ptr<Collider> c = k.make();
        const ColliderShape before = c->Describe();
        // An unchanged collider has to match its description, or it would be rebuilt without need.
        EXPECT_TRUE(c->Matches(before));
        k.change(*c);
        EXPECT_FALSE(c->Matches(before));
        // A new description takes in the change, so after one rebuild the collider matches again.
        EXPECT_TRUE(c->Matches(c->Describe()));
    }
    // A direction out of range is taken as Y, as the shape is built.
    CapsuleCollider odd;
    // An untouched capsule serves as the Y description; the direction 7 below must compare equal
    // to it.
    const ColliderShape y = odd.Describe();
    odd.direction = 7;
    EXPECT_TRUE(odd.Matches(y));
}

}  // namespace
}  // namespace lt::test

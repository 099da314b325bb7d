// The item table and the two hand functions that every pick-up, new game, load and throw
// go through: each row comes into the hand and goes out of it by its own facts.
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "equipment/hand.h"
#include "equipment/items.h"
#include "platform/math/numbers.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigid_body.h"

namespace lt::test {
namespace {

// A hand turned and moved off the origin, and each item lying loose, turned, with the
// collider its row names.
std::string Level() {
    // Builds the objects from the item table itself, so a new row gets its object here without any
    // change to the level text.
    std::string items;
    for (const ItemFacts& f : kItemTable) {
        const std::string collider = f.collider == ItemCollider::Capsule
                                         ? R"({"type": "CapsuleCollider", "radius": 0.05, "height": 0.9})"
                                         : R"({"type": "MeshCollider", "mesh": "cylinder", "convex": true})";
        // Each item brings its own leading comma, because the hand always stands first in the
        // list.
        items += std::string(R"(, {"name": ")") + f.object + R"(", "layer": 10, "position": [4, 1, 2],
          "rotation": [10, 20, 30], "components": [{"type": "RigidBody"}, )" + collider + "]}";
    }
    return R"({"objects": [{"name": "Hand", "position": [1, 2, 3], "rotation": [0, 90, 0]})" + items + "]}";
}

// Also used for Euler angles, which it compares number by number in degrees: 0 and 360 count as
// different although they are the same turn.
bool Near(Vec3 a, Vec3 b) { return Distance(a, b) < 1e-3f; }

// Returns the collider the row names and dereferences it unchecked, so the object must have it;
// Level() builds every item that way.
Collider& ColliderOf(GameObject& o, const ItemFacts& f) {
    if (f.collider == ItemCollider::Capsule) return *o.GetComponent<CapsuleCollider>();
    return *o.GetComponent<MeshCollider>();
}

// The parameter is an index into kItemTable.
class HandRulesByRow : public testing::TestWithParam<int> {};

// Takes the row's item into the hand in both ways, checking the state and pose after each, then
// lets it go and checks that every state change has been undone.
TEST_P(HandRulesByRow, TakesIntoTheHandAndLetsGo) {
    const ItemFacts& f = kItemTable[GetParam()];
    // Each way starts with its own engine, so the second does not work on an object that has
    // already been taken and dropped.
    for (IntoHand how : {IntoHand::PickedUp, IntoHand::Placed}) {
        SCOPED_TRACE(how == IntoHand::PickedUp ? "picked up" : "placed");
        auto engine = MakeEngine();
        LoadJson(*engine, Level());
        engine->Frame(1.0f / 60);
        Scene& scene = engine->GetScene();
        GameObject& o = *scene.Find(f.object);
        Transform& hand = scene.Find("Hand")->transform;
        // Read after the frame and just before the call, so a movement during that frame is not
        // blamed on TakeIntoHand.
        const Vec3 lying = o.transform.Position();
        const Vec3 lyingTurn = o.transform.EulerAngles();

        TakeIntoHand(o, f, hand, how);
        EXPECT_EQ(o.transform.Parent(), &hand);
        EXPECT_TRUE(ColliderOf(o, f).isTrigger);
        // The same reference is used again after LetGo, so the object has to keep its body through
        // both calls.
        RigidBody& body = *o.GetComponent<RigidBody>();
        EXPECT_FALSE(body.useGravity);
        EXPECT_EQ(body.Constraints(), RigidBody::kFreezeAll);
        EXPECT_FALSE(o.ActiveSelf());
        EXPECT_EQ(o.layer, kHeldLayer);
        // A zero local pose means that the item coincides with the hand, here at (1, 2, 3) and
        // turned by 90 degrees.
        if (!f.posedByItself) {
            EXPECT_TRUE(Near(o.transform.LocalPosition(), {0, 0, 0}));
            EXPECT_TRUE(Near(o.transform.LocalEulerAngles(), {0, 0, 0}));
        } else if (how == IntoHand::PickedUp) {
            // The crowbar poses itself later (Lom): it stays as it lay.
            EXPECT_TRUE(Near(o.transform.Position(), lying));
            EXPECT_TRUE(Near(o.transform.EulerAngles(), lyingTurn));
        } else {
            // Placing moves a self-posing item to the hand but keeps its turn in the world, (10,
            // 20, 30), so its local rotation is not zero under the turned hand.
            EXPECT_TRUE(Near(o.transform.LocalPosition(), {0, 0, 0}));
            EXPECT_TRUE(Near(o.transform.EulerAngles(), lyingTurn));
        }

        // The pose is given in world terms, and it differs from both the hand's and the one the
        // item lay in, so a leftover of either would fail the checks.
        LetGo(o, f, {7, 1, 7}, {45, 45, 45});
        EXPECT_EQ(o.transform.Parent(), nullptr);
        EXPECT_FALSE(ColliderOf(o, f).isTrigger);
        EXPECT_TRUE(body.useGravity);
        EXPECT_EQ(body.Constraints(), RigidBody::kFreezeNone);
        EXPECT_TRUE(o.ActiveSelf());
        EXPECT_EQ(o.layer, kLooseLayer);
        EXPECT_TRUE(Near(o.transform.Position(), {7, 1, 7}));
        EXPECT_TRUE(Near(o.transform.EulerAngles(), {45, 45, 45}));
    }
}

// Range leaves out its upper end, so the last index is kItemCount - 1. The object names become
// test names, which must be unique and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Items, HandRulesByRow, testing::Range(0, kItemCount),
                         [](const testing::TestParamInfo<int>& row) { return std::string(kItemTable[row.param].object); });

TEST(HandRules, AnItemWithoutItsRowsColliderStopsTheCall) {
    auto engine = MakeEngine();
    // The bottle with a capsule where its row names a mesh collider.
    LoadJson(*engine, R"({"objects": [{"name": "Hand"}, {"name": "Vodka", "components": [
        {"type": "RigidBody"}, {"type": "CapsuleCollider"}]}]})");
    engine->Frame(1.0f / 60);
    GameObject& o = *engine->GetScene().Find("Vodka");
    try {
        TakeIntoHand(o, kBottle, engine->GetScene().Find("Hand")->transform, IntoHand::PickedUp);
        // Reached only when nothing was thrown. An exception of another type is not caught here
        // and fails the test as well.
        FAIL() << "taken into the hand without its collider";
    } catch (const MissingLink& e) {
        // The error names the collider the row asks for, not the capsule that is present.
        EXPECT_STREQ(e.field, "MeshCollider");
    }
}

TEST(ItemTable, FindsRowsByObjectNameAndKindOnly) {
    for (const ItemFacts& f : kItemTable) {
        // Compares addresses: a lookup has to return the table's own row, not a copy.
        EXPECT_EQ(ItemNamed(f.object), &f);
        EXPECT_EQ(ItemOfKind(f.kind), &f);
        // The row's record is its index in keys::kItemNames, so reordering that list means
        // changing the rows too.
        EXPECT_STREQ(f.object, keys::kItemNames[f.record]);
    }
    EXPECT_EQ(ItemNamed("Vzz"), nullptr);
    EXPECT_EQ(ItemNamed("lom"), nullptr);  // names compare exactly
    EXPECT_EQ(ItemOfKind(0), nullptr);     // the empty slot is no item
    EXPECT_EQ(ItemOfKind(5), nullptr);
}

}  // namespace
}  // namespace lt::test

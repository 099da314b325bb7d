/*
 * Checks the transform tree: world and local poses, changes of parent, aiming, active state, and
 * the counters that tell when a pose may have changed. Each test builds a few objects in a scene
 * of its own, moves them, and reads the results back through the children, since most errors here
 * show only below the object that was changed. Angles are in degrees and get a looser tolerance
 * than positions.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/scene/object.h"

namespace lt::test {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The engine is declared first because it makes the scene, and members are destroyed in reverse
// order, so the scene goes before its engine.
struct TransformTest : ::testing::Test {
    std::unique_ptr<Engine> e = MakeEngine();
    std::unique_ptr<Scene> s = e->NewScene();
};

TEST_F(TransformTest, ChildrenFollowTheirParent) {
    GameObject& p = s->CreateObject("P");
    GameObject& c = s->CreateObject("C", &p);
    p.transform.SetPosition({1, 2, 3});
    p.transform.SetEulerAngles({0, 90, 0});
    c.transform.SetLocalPosition({0, 0, 2});
    // A yaw of 90 turns the parent's forward axis from +z to +x, so the local (0, 0, 2) becomes
    // (2, 0, 0) in the world; adding (1, 2, 3) gives (3, 2, 3).
    ExpectNear(c.transform.Position(), {3, 2, 3});
    ExpectNear(c.transform.Forward(), {1, 0, 0});
    ExpectNear(c.transform.EulerAngles(), {0, 90, 0}, 1e-3f);
    c.transform.SetPosition({0, 0, 0});
    // The world offset from the parent is (-1, -2, -3). Undoing the yaw makes local x the negated
    // world z, 3, and local z the world x, -1.
    ExpectNear(c.transform.LocalPosition(), {3, -2, -1});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalValues) {
    GameObject& p = s->CreateObject("P");
    p.transform.SetPosition({10, 0, 0});
    p.transform.SetEulerAngles({0, 45, 0});
    GameObject& a = s->CreateObject("A");
    GameObject& b = s->CreateObject("B");
    a.transform.SetPosition({1, 1, 1});
    b.transform.SetPosition({1, 1, 1});
    // The flag chooses what survives the move. With true, A stays where it was in the world; with
    // false, B keeps its local numbers and takes on the parent's turn of 45.
    a.transform.SetParent(&p.transform, true);
    b.transform.SetParent(&p.transform, false);
    ExpectNear(a.transform.Position(), {1, 1, 1});
    ExpectNear(a.transform.EulerAngles(), {0, 0, 0}, 1e-3f);
    ExpectNear(b.transform.LocalPosition(), {1, 1, 1});
    ExpectNear(b.transform.EulerAngles(), {0, 45, 0}, 1e-3f);
    EXPECT_EQ(s->Find("P/A"), &a);
    EXPECT_EQ(s->Roots().size(), 1u);
}

TEST_F(TransformTest, LookAtUsesTheUpHint) {
    GameObject& o = s->CreateObject("O");
    o.transform.SetPosition({0, 1, 0});
    o.transform.LookAt({0, 0, 1});
    // The target lies one unit down and one ahead, and looking down is a positive pitch, hence 45.
    ExpectNear(o.transform.EulerAngles(), {45, 0, 0}, 1e-3f);
    o.transform.LookAt({-1, 1, 0});
    // Facing -x reads as 270, not -90.
    ExpectNear(o.transform.EulerAngles(), {0, 270, 0}, 1e-3f);
    o.transform.LookAt({1, 1, 0}, {0, -1, 0});  // upside down: rolled half a turn
    ExpectNear(o.transform.Up(), {0, -1, 0});
}

TEST_F(TransformTest, ActiveInHierarchyAndFindByTag) {
    GameObject& p = s->CreateObject("P");
    GameObject& c = s->CreateObject("C", &p);
    c.tag = "Player";
    EXPECT_EQ(s->FindWithTag("Player"), &c);
    p.SetActive(false);
    EXPECT_TRUE(c.ActiveSelf());
    EXPECT_FALSE(c.ActiveInHierarchy());
    // The tag search passes over objects that are inactive through a parent, even when their own
    // flag is on.
    EXPECT_EQ(s->FindWithTag("Player"), nullptr);
    // A new parent is seen at once, however often it was asked before.
    GameObject& q = s->CreateObject("Q");
    c.transform.SetParent(&q.transform);
    EXPECT_TRUE(c.ActiveInHierarchy());
    c.transform.SetParent(&p.transform);
    EXPECT_FALSE(c.ActiveInHierarchy());
    GameObject& d = s->CreateObject("D", &q);
    EXPECT_TRUE(d.ActiveInHierarchy());
    q.SetActive(false);
    EXPECT_FALSE(d.ActiveInHierarchy());
}

// The physics world and the renderer mirror an object only when its version has moved: it
// must move with every change up the parents, and follow the new parents after a move.
TEST_F(TransformTest, VersionCountsChangesUpTheParentsAndLineageMarksNewParents) {
    GameObject& root = s->CreateObject("Root");
    GameObject& mid = s->CreateObject("Mid", &root);
    GameObject& leaf = s->CreateObject("Leaf", &mid);
    GameObject& other = s->CreateObject("Other");
    const Transform& l = leaf.transform;
    // Depth counts the object itself, so a root has depth 1 and the leaf 3.
    EXPECT_EQ(l.Depth(), 3);
    unsigned v = l.Version();
    root.transform.SetPosition({1, 0, 0});
    EXPECT_EQ(l.Version(), v + 1);  // a grandparent's move reaches the leaf
    mid.transform.SetLocalScale({2, 2, 2});
    leaf.transform.SetLocalPosition({0, 1, 0});
    // Three changes since v was read: one each on the root, the middle and the leaf.
    EXPECT_EQ(l.Version(), v + 3);
    std::uint64_t lineage = l.Lineage();
    leaf.transform.SetParent(&other.transform);
    EXPECT_NE(l.Lineage(), lineage);
    EXPECT_EQ(l.Depth(), 2);
    // Read again because the move to a new parent may itself change the version.
    v = l.Version();
    root.transform.SetPosition({5, 0, 0});  // the old parents no longer count
    EXPECT_EQ(l.Version(), v);
    other.transform.SetPosition({0, 3, 0});
    EXPECT_EQ(l.Version(), v + 1);
    // Taken out and put back: the same parents, yet a new lineage.
    lineage = mid.transform.Lineage();
    mid.transform.SetParent(nullptr);
    mid.transform.SetParent(&root.transform);
    // Version alone can't tell that the chain of parents was replaced, and depth is back at 2
    // here, so the lineage must differ even for the same parents.
    EXPECT_NE(mid.transform.Lineage(), lineage);
    EXPECT_EQ(mid.transform.Depth(), 2);
}

}  // namespace
}  // namespace lt::test

// Things that go for a watched object: the flinch, the drop of strays, the list's shifting.
#include <gtest/gtest.h>

#include "world/arm_ataced.h"
#include "world_fixture.h"

namespace lt::test::world {
namespace {

std::string Thing(const std::string& name, float z) {
    return R"({"name": ")" + name + R"(", "position": [0, 0, )" + std::to_string(z) +
           R"(], "components": [{"type": "EdaTarakan", "trat": "Watcher"}]})";
}

// Registered in level order: Stray 70 away, Near 1 away, Far 10 away from the watched lamp.
std::string WatchLevel() {
    return R"({"name": "Watcher", "components": [{"type": "ArmAtaced", "th": "Lamp"}]},
              {"name": "Lamp"}, )" +
           Thing("Stray", 70) + "," + Thing("Near", 1) + "," + Thing("Far", 10);
}

TEST(Flinch, DropsStraysAndFlinchesOncePerThingThatComesNearTheShiftedEntryWaitingAWalk) {
    LevelHost lv = WorldLevel(WatchLevel());
    lv.Frame();
    ArmAtaced& watcher = lv.Get<ArmAtaced>("Watcher");
    ASSERT_EQ(watcher.tr.size(), 3u);
    EXPECT_EQ(watcher.tr.items[0].Get()->name, "Stray");

    ASSERT_TRUE(lv.RunUntil([&] { return !lv.Lines().empty(); }, 0.2));
    // The first walk drops the stray; Near moves into its place and waits for the next walk.
    EXPECT_EQ(lv.Lines(), (std::vector<std::string>{"Daleco"}));
    EXPECT_EQ(watcher.tr.size(), 2u);
    EXPECT_LT(Angle(lv.Find("Lamp").transform.Rotation(), Quat::Identity()), 1e-4f);

    ASSERT_TRUE(lv.RunUntil([&] { return lv.Lines().size() > 1; }, 0.15));  // the next walk
    EXPECT_EQ(lv.Lines(), (std::vector<std::string>{"Daleco", "Ataced", "Zdoh"}));
    ASSERT_EQ(watcher.tr.size(), 1u);
    EXPECT_EQ(watcher.tr.items[0].Get()->name, "Far");
    EXPECT_LT(Angle(lv.Find("Lamp").transform.Rotation(), Quat::Euler(50, 0, 0)), 1e-3f);

    // Far comes near later: one more flinch, then the list is empty and nothing more happens.
    lv.Find("Far").transform.SetPosition({0, 0, 0.5f});
    lv.Frames(10);
    EXPECT_EQ(lv.LineCount("Ataced"), 2);
    EXPECT_TRUE(watcher.tr.empty());
    lv.Frames(50);
    EXPECT_EQ(lv.LineCount("Ataced"), 2);
    EXPECT_LT(Angle(lv.Find("Lamp").transform.Rotation(), Quat::Euler(100, 0, 0)), 1e-3f);
}

TEST(Flinch, AThingRemovedFromTheLevelLeavesTheListQuietly) {
    LevelHost lv = WorldLevel(WatchLevel());
    lv.Frame();
    lv.GetScene().Remove(lv.Find("Stray"));
    lv.Frames(15);
    EXPECT_EQ(lv.LineCount("Daleco"), 0);
    EXPECT_EQ(lv.LineCount("Ataced"), 1);  // the walks go on
}

}  // namespace
}  // namespace lt::test::world

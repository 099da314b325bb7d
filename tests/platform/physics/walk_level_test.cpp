// A hero-like capsule walks across a floor through a doorway volume, in a level file,
// through the whole headless game: the volume logs enter, stay and leave in order.
#include <gtest/gtest.h>

#include "test_components.h"
#include "platform/app/game_files.h"
#include "platform/app/host.h"
#include "platform/loop/log.h"
#include "platform/loop/time.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/services/services.h"

namespace lt {
namespace {

class TriggerLog : public Component {
public:
    LT_COMPONENT_TYPE(TriggerLog)
    void Say(const char* what, Collider& other) {
        Svc().log->Line(std::string(what) + " " + other.Object().name + " " + other.Object().tag + " step " +
                        std::to_string(static_cast<long long>(Svc().time->fixedTime / Svc().time->fixedDelta + 0.5)));
    }
    void OnTriggerEnter(Collider& other) override { Say("enter", other); }
    void OnTriggerStay(Collider& other) override { Say("stay", other); }
    void OnTriggerLeave(Collider& other) override { Say("leave", other); }
};
LT_TEST_COMPONENT(TriggerLog)

TEST(WalkLevel, TheCapsuleWalksThroughTheDoorwayVolume) {
    HostDef def;
    def.levelsDir = GameRoot() + "/tests/platform/physics/levels/walk";
    def.echoLog = false;
    Host host(def);
    host.GetEngine().LoadLevel(0);
    for (int i = 0; i < 6 * 60; ++i) host.Frame(1.0f / 60);

    const auto& lines = host.GetEngine().log.Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front().rfind("enter Hero Player", 0), 0u) << lines.front();
    EXPECT_EQ(lines.back().rfind("leave Hero Player", 0), 0u) << lines.back();
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].rfind("stay Hero Player", 0), 0u) << lines[i];
    // At 2 m/s a 0.6 m wide capsule spends (1 + 0.6) / 2 = 0.8 s in a 1 m deep doorway: ~40 steps.
    EXPECT_NEAR(static_cast<double>(lines.size()), 41.0, 3.0);
    // It walked on across the floor and did not fall through.
    Vec3 p = host.GetScene().Find("Hero")->transform.Position();
    EXPECT_GT(p.x, 4.0f);
    EXPECT_NEAR(p.y, 0.865f, 0.05f);
}

}  // namespace
}  // namespace lt

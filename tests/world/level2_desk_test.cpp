// Level 2's launch desk as the hero stands at it: the glowing thing that starts the final
// sequence sits on its stand past the console, an object in the room within the pick-up
// ray's reach, not a glow that fills the view.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/camera.h"
#include "support/level_host.h"

namespace lt::test {
namespace {

struct Spot {
    const char* name;
    float x;       // along the desk's front, where the hero's body stops against the console
    bool inReach;  // on the thing's side of the desk
};
void PrintTo(const Spot& s, std::ostream* os) { *os << s.name; }

// The hero's body stands on the floor with its middle this high; its front stops against
// the console's near face (z 36) a capsule's radius short.
constexpr float kHeroFeetToMiddle = 0.865f, kAgainstTheConsole = 35.65f;

class AtTheDesk : public ::testing::TestWithParam<Spot> {};

TEST_P(AtTheDesk, TheGlowingThingTakesASmallPartOfTheViewAndIsInReach) {
    LevelHost host;
    host.Load(2);
    host.Frames(2);
    // The view from the hero's eyes at that spot, looking straight at the thing.
    Transform& eye = host.Find("Player/Camera").transform;
    const float eyeHeight = eye.Position().y - host.Find("Player").transform.Position().y;
    const Vec3 orb = host.Find("Range/Vzz").transform.Position();
    eye.SetPosition({GetParam().x, kHeroFeetToMiddle + eyeHeight, kAgainstTheConsole});
    eye.LookAt(orb);
    const Camera& cam = host.Get<Camera>("Player/Camera");
    const float radius = 0.5f * host.Find("Range/Vzz").transform.LossyScale().x;  // the unit sphere
    const Vec3 middle = cam.WorldToScreenPoint(orb), edge = cam.WorldToScreenPoint(orb + eye.Right() * radius);
    ASSERT_GT(middle.z, 0) << "behind the view";
    const float share = 2 * std::fabs(edge.x - middle.x) / cam.ScreenSize().x;
    EXPECT_LT(share, 0.08f) << "of the view's width";
    if (GetParam().inReach) {
        EXPECT_LT(Distance(eye.Position(), orb), 2.5f) << "out of the pick-up ray's reach";
    }
}

INSTANTIATE_TEST_SUITE_P(Level2, AtTheDesk,
                         ::testing::Values(Spot{"WestEnd", -2.6f, false}, Spot{"Middle", 0, false},
                                           Spot{"WhereTheRunStops", 1.15f, true}, Spot{"EastEnd", 2.6f, true}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace lt::test

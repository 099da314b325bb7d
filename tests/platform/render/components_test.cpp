/*
 * Checks the render-side components without comparing any picture: quality levels, light reach,
 * line points and animated properties. Most tests add components to a small world, start it and,
 * where a value is applied over time, run frames before reading the result.
 */
#include <gtest/gtest.h>

#include "platform/render/animator.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/render_settings.h"
#include "render_fixture.h"

namespace lt::test {
namespace {

TEST(Quality, LevelsTradePictureForSpeedAndAreHeldInRange) {
    for (int i = 1; i < kQualityLevels; ++i) {
        const QualityLevel &lo = Quality(i - 1), &hi = Quality(i);
        EXPECT_LE(lo.renderScale, hi.renderScale);
        EXPECT_LE(lo.lightsPerObject, hi.lightsPerObject);
        EXPECT_LE(lo.particleBudget, hi.particleBudget);
        EXPECT_LE(lo.msaaSamples, hi.msaaSamples);
        // Each step up changes something.
        EXPECT_TRUE(lo.renderScale != hi.renderScale || lo.msaaSamples != hi.msaaSamples) << i;
    }
    // Changing the quality works on a renderer given a null pointer. Out of range requests go to
    // the nearest end, so 9 becomes 5 and -2 becomes 0.
    Renderer r(nullptr);
    r.SetQuality(9);
    EXPECT_EQ(r.QualityIndex(), 5);
    r.SetQuality(-2);
    EXPECT_EQ(r.QualityIndex(), 0);
    EXPECT_EQ(r.CurrentQuality().renderScale, 0.5f);
}

TEST(Quality, TheLevelsSettingsApplyTheirQualityAtStart) {
    for (int wanted : {-1, 1, 4}) {
        RenderWorld w;
        // Starting from 2, which is none of the wanted levels, shows who decided: a negative
        // quality leaves the 2 alone, the others replace it.
        w.renderer.SetQuality(2);
        w.Add("Look").AddComponent<RenderSettings>().quality = wanted;
        w.Start();
        w.Frames(1);
        EXPECT_EQ(w.renderer.QualityIndex(), wanted < 0 ? 2 : wanted);
    }
}

TEST(Light, ReachPicksTheLightsThatTouchAnObject) {
    RenderWorld w;
    Light& lamp = w.Add("Lamp").AddComponent<Light>();
    lamp.range = 5;
    Light& torch = w.Add("Torch").AddComponent<Light>();
    torch.type = Light::Spot;
    torch.range = 20;
    torch.spotAngle = 30;
    w.Start();
    EXPECT_GT(lamp.Reach({0, 0, 3}, 0.5f), lamp.Reach({0, 0, 4}, 0.5f));
    EXPECT_EQ(lamp.Reach({0, 0, 6}, 0.5f), 0);
    // The nearest edge is at 5.2 - 0.5 = 4.7, within the range of 5, while at 6 it is at 5.5 and
    // out.
    EXPECT_GT(lamp.Reach({0, 0, 5.2f}, 0.5f), 0);       // its edge is inside
    EXPECT_GT(torch.Reach({0, 0, 10}, 0.5f), 0);        // in the beam
    EXPECT_EQ(torch.Reach({0, 0, -3}, 0.5f), 0);        // behind it
    EXPECT_EQ(torch.Reach({8, 0, 10}, 0.5f), 0);        // outside the cone
    // The centre is 16.7 degrees off the axis, past the 15 of half the cone, but a radius of 1
    // covers about 5 degrees there.
    EXPECT_GT(torch.Reach({3, 0, 10}, 1.0f), 0);        // a big one overlapping the cone's edge
}

TEST(LineRenderer, PointsGrowAndFollowTheObjectWhenLocal) {
    RenderWorld w;
    GameObject& o = w.Add("Laser");
    o.transform.SetPosition({0, 1, 0});
    auto& line = o.AddComponent<LineRenderer>();
    w.Start();
    // Writing past the end grows the line to index + 1 points; reading past the end, as below,
    // throws instead.
    line.SetPosition(2, {0, 0, 5});
    EXPECT_EQ(line.PositionCount(), 3);
    EXPECT_EQ(line.WorldPositions()[2], Vec3(0, 0, 5));
    // The stored points stay as they are and are only read differently: (0, 0, 5) is now offset by
    // the object's (0, 1, 0).
    line.useWorldSpace = false;
    EXPECT_EQ(line.WorldPositions()[2], Vec3(0, 1, 5));
    line.SetPositionCount(1);
    EXPECT_THROW(line.GetPosition(1), std::out_of_range);
}

TEST(Animator, ParametersAndACurveOnAProperty) {
    RenderWorld w;
    GameObject& door = w.Add("Door");
    auto& anim = door.AddComponent<Animator>();
    anim.parameters = {"open"};
    anim.driver = "open";
    anim.property = Animator::RotationY;
    anim.curve = AnimationCurve::Linear(0, 0, 1, 90);
    auto& swing = w.Add("Lamp").AddComponent<Animator>();
    // With no driver named, this curve runs on time, while the door's follows its parameter: 0.5
    // on a curve from 0 to 90 gives 45 degrees.
    swing.property = Animator::PositionY;
    swing.curve = AnimationCurve::Linear(0, 2, 1, 3);
    swing.loop = true;
    w.Start();
    EXPECT_EQ(anim.GetFloat("open"), 0);
    EXPECT_EQ(anim.GetFloat("unknown"), 0);
    anim.SetFloat("open", 0.5f);
    // This name is not in the declared parameters, yet it can be set and read back.
    anim.SetBool("locked", true);
    EXPECT_TRUE(anim.GetBool("locked"));
    w.Frames(1);
    EXPECT_NEAR(door.transform.LocalEulerAngles().y, 45, 1e-3f);
    w.Frames(89);  // 1.5 s of a 1 s loop
    // The tolerance covers one frame, in which the value moves by 1 / 60 = 0.017.
    EXPECT_NEAR(w.engine->GetScene().Find("Lamp")->transform.LocalPosition().y, 2.5f, 0.02f);
}

}  // namespace
}  // namespace lt::test

/*
 * Checks animation curves and the conversion from hue, saturation and value, by tables of inputs
 * and hand-worked results. A key is time, value, incoming slope and outgoing slope. Curves are
 * evaluated directly and also after being read from level JSON through a small component, which
 * shows that loading puts the keys in time order.
 */
#include <gtest/gtest.h>

#include <limits>

#include "test_components.h"
#include "engine_fixture.h"
#include "platform/math/curve.h"
#include "platform/math/vec.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {
namespace {

// As an outgoing slope, infinity makes the key hold its value until the next key's time.
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(AnimationCurve, EvaluatesHermiteSegmentsWithSlopeTangents) {
    struct Case { const char* what; AnimationCurve curve; float t, expect; };
    AnimationCurve easeInOut;
    // With flat tangents the curve is 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    easeInOut.keys = {{0, 0, 0, 0}, {1, 1, 0, 0}};
    AnimationCurve bump;  // rises at slope 2 and comes back at slope -2
    // Each tangent adds 0.125 * 2 at the middle, so the curve reaches 0.5 though both keys have
    // value 0.
    bump.keys = {{0, 0, 2, 2}, {1, 0, -2, -2}};
    AnimationCurve longSegment;  // the tangent is a slope: over 2 s it weighs twice (0.125 over 1 s)
    longSegment.keys = {{0, 0, 1, 1}, {2, 0, 0, 0}};
    AnimationCurve stepped;
    stepped.keys = {{0, 1, 0, kInf}, {1, 3, 0, 0}, {2, 5, 0, 0}};
    const Case cases[] = {
        {"ease in-out, middle", easeInOut, 0.5f, 0.5f},
        {"ease in-out, quarter", easeInOut, 0.25f, 0.15625f},
        {"linear", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1},
        {"before the first key", AnimationCurve::Linear(1, 2, 3, 6), -5, 2},
        {"after the last key", AnimationCurve::Linear(1, 2, 3, 6), 9, 6},
        {"bump", bump, 0.5f, 0.5f},
        {"long segment", longSegment, 1, 0.25f},
        {"stepped key holds", stepped, 0.99f, 1},
        {"stepped key lands", stepped, 1, 3},
        {"after a step, smooth again", stepped, 1.5f, 4},
        {"constant", AnimationCurve::Constant(0, 1, 7), 0.3f, 7},
        {"no keys", AnimationCurve{}, 0.3f, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expect, 1e-5f) << c.what;
}

class CurveHolder : public Component {
public:
    LT_COMPONENT_TYPE(CurveHolder)
    AnimationCurve curve;
    // The name given here is the key under which the level JSON holds the curve.
    void Fields(FieldVisitor& v) override { v("curve", curve); }
};
LT_TEST_COMPONENT(CurveHolder)

TEST(AnimationCurve, TheLevelFileMayListKeysInAnyOrder) {
    auto e = test::MakeEngine();
    test::LoadJson(*e, R"({"objects": [{"name": "C", "components": [
        {"type": "CurveHolder", "curve": [[2, 4, 2, 2], [0, 0, 2, 2], [1, 2]]}]}]})");
    const AnimationCurve& c = e->GetScene().Find("C")->GetComponent<CurveHolder>()->curve;
    ASSERT_EQ(c.keys.size(), 3u);
    EXPECT_EQ(c.keys[0].time, 0);
    EXPECT_EQ(c.keys[2].time, 2);
    // Between (0, 0) with slope 2 and (1, 2) with slope 0, the middle is 1 + 0.125 * 2 = 1.25.
    EXPECT_NEAR(c.Evaluate(0.5f), 1.25f, 1e-5f);  // the key [1, 2] has flat tangents
}

TEST(Colour, FromHueSaturationValue) {
    struct Case { float h, s, v; Color expect; };
    // Hue is a fraction of a full turn, so 1/3 is green. The largest channel is v and the smallest
    // v * (1 - s): s = 0.5, v = 1 gives 1 and 0.5.
    const Case cases[] = {
        {0, 1, 1, {1, 0, 0, 1}},
        {1.0f / 6, 1, 1, {1, 1, 0, 1}},
        {1.0f / 3, 1, 1, {0, 1, 0, 1}},
        {2.0f / 3, 1, 1, {0, 0, 1, 1}},
        {1, 1, 1, {1, 0, 0, 1}},  // the hue wraps
        {0.5f, 0.5f, 1, {0.5f, 1, 1, 1}},
        {0.25f, 0, 0.4f, {0.4f, 0.4f, 0.4f, 1}},
        {0.9f, 1, 0, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        Color got = Color::FromHSV(c.h, c.s, c.v);
        SCOPED_TRACE(::testing::Message() << c.h << " " << c.s << " " << c.v);
        EXPECT_NEAR(got.r, c.expect.r, 1e-5f);
        EXPECT_NEAR(got.g, c.expect.g, 1e-5f);
        EXPECT_NEAR(got.b, c.expect.b, 1e-5f);
        EXPECT_EQ(got.a, 1);
    }
}

}  // namespace
}  // namespace lt

/*
 * Pins the numeric conventions of the math library with worked values: axes and rotation signs,
 * the order of Euler angles, blending, rounding, stepping and number text. Rotations are compared
 * through the vectors they turn or the degrees they read back as, with a small tolerance. The
 * tests share no state except the process-wide C locale, which the last one changes and then sets
 * to "C".
 */
#include <gtest/gtest.h>

#include <clocale>

#include "platform/math/numbers.h"
#include "platform/math/quat.h"

namespace lt {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Conventions, AxesAreLeftHanded) {
    ExpectNear(Cross(Vec3::Right(), Vec3::Up()), Vec3::Forward());
    // A positive yaw turns forward towards +x, seen from above.
    ExpectNear(Quat::Euler(0, 90, 0) * Vec3::Forward(), Vec3::Right());
    // A positive pitch tips forward downward.
    Vec3 f = Quat::Euler(30, 0, 0) * Vec3::Forward();
    EXPECT_LT(f.y, 0);
    // Forward has length 1, so after a pitch of 30 degrees its y is -sin 30 = -0.5.
    EXPECT_NEAR(f.y, -0.5f, 1e-5f);
}

TEST(Conventions, EulerAppliesZThenXThenY) {
    Quat q = Quat::Euler(20, 30, 40);
    Quat manual = Quat::AngleAxis(30, Vec3::Up()) * Quat::AngleAxis(20, Vec3::Right()) * Quat::AngleAxis(40, Vec3::Forward());
    // q and -q are the same rotation, so only the size of the dot product counts: 1 means equal.
    EXPECT_NEAR(std::fabs(Dot(q, manual)), 1.0f, 1e-6f);
}

TEST(Conventions, EulerRoundTripsIntoZeroTo360) {
    struct Case { Vec3 in, out; };
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 370, 0}, {0, 10, 0}},
        {{45, 45, 45}, {45, 45, 45}},
        {{89, 0, 0}, {89, 0, 0}},
        {{292, 0, 0}, {292, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Vec3 e = Quat::Euler(c.in).EulerAngles();
        // Negative and over-full angles come back wrapped: -10 as 350, 370 as 10. A pitch of 292
        // is -68, still within 90 degrees of level, so yaw and roll stay 0.
        ExpectNear(e, c.out, 2e-3f);
        for (float v : {e.x, e.y, e.z}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 360.0f);
        }
    }
}

TEST(Conventions, LookRotationFacesThePointWithUpHint) {
    Quat q = Quat::LookRotation({1, 0, 1});
    ExpectNear(q * Vec3::Forward(), Vec3(1, 0, 1).Normalized());
    ExpectNear(q.EulerAngles(), {0, 45, 0}, 1e-3f);
    // Looking down keeps the up axis leaning to the hint, with no roll.
    Quat down = Quat::LookRotation({0, -1, 1});
    ExpectNear(down.EulerAngles(), {45, 0, 0}, 1e-3f);
    // Straight up or down with the same up hint still gives a valid rotation.
    ExpectNear(Quat::LookRotation({0, -1, 0}) * Vec3::Forward(), {0, -1, 0});
}

// At the middle both blends agree by symmetry. A quarter of the way to 160 degrees Slerp gives 40
// but Lerp about 34.5, well over the 0.5 asked for.
TEST(Conventions, BlendsClampTheirFraction) {
    Quat a = Quat::Euler(0, 0, 0), b = Quat::Euler(0, 90, 0);
    ExpectNear(Lerp(a, b, 0.5f).EulerAngles(), {0, 45, 0}, 1e-3f);
    ExpectNear(Slerp(a, b, 0.5f).EulerAngles(), {0, 45, 0}, 1e-3f);
    // Fractions of 2 and -1 stop at the end rotations, 90 and 0 degrees, rather than running on to
    // 180 and -90.
    ExpectNear(Lerp(a, b, 2.0f).EulerAngles(), {0, 90, 0}, 1e-3f);
    ExpectNear(Lerp(a, b, -1.0f).EulerAngles(), {0, 0, 0}, 1e-3f);
    // The normalised blend is not the spherical one away from the middle.
    EXPECT_GT(std::fabs(Lerp(a, Quat::Euler(0, 160, 0), 0.25f).EulerAngles().y - Slerp(a, Quat::Euler(0, 160, 0), 0.25f).EulerAngles().y), 0.5f);
}

TEST(Conventions, RoundsHalvesToTheEvenOne) {
    struct Case { float in; int out; };
    // Only exact halves go to the even neighbour: 1.5 and 2.5 both give 2, while 2.4 and 2.6 go to
    // the nearest.
    for (Case c : {Case{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}})
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(Conventions, MovesTowardsWithoutOvershooting) {
    ExpectNear(MoveTowards(Vec3{0, 0, 0}, Vec3{10, 0, 0}, 3), {3, 0, 0});
    ExpectNear(MoveTowards(Vec3{0, 0, 0}, Vec3{1, 0, 0}, 3), {1, 0, 0});
    EXPECT_FLOAT_EQ(MoveTowards(5.0f, 4.0f, 0.25f), 4.75f);
    EXPECT_FLOAT_EQ(MoveTowards(5.0f, 4.9f, 0.25f), 4.9f);
}

TEST(Conventions, FloatTextIsShortestAndLocaleFree) {
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // a comma locale, where the machine has it
    EXPECT_EQ(FormatFloat(33.6f), "33.6");
    EXPECT_EQ(FormatFloat(20.0f), "20");
    EXPECT_EQ(FormatFloat(-0.5f), "-0.5");
    EXPECT_EQ(FormatFloat3(1.23456f), "1.235");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(FormatFloat3(-0.0001f), "0.000");
    EXPECT_EQ(ParseFloat("12.5").value(), 12.5f);
    EXPECT_EQ(ParseFloat(" 7 ").value(), 7.0f);
    EXPECT_FALSE(ParseFloat("12,5"));
    EXPECT_FALSE(ParseFloat("abc"));
    EXPECT_FALSE(ParseFloat(""));
    EXPECT_FLOAT_EQ(RoundThroughText3(-3.14159f), -3.142f);
    std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace lt

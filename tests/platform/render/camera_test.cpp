/*
 * Checks the camera's projection and view matrices, its conversions between pixels and world rays,
 * and frustum culling. Each test builds an engine with a single camera at a given pose and a fixed
 * 800 x 400 screen, so the aspect ratio passed by hand is 2. The ray tests repeat over several
 * poses and compare the camera with its own transform, with its inverse mapping and with the ray
 * built from the inverted matrices.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine_fixture.h"
#include "platform/math/numbers.h"
#include "platform/math/ray.h"
#include "platform/render/camera.h"
#include "platform/render/render_math.h"

namespace lt::test {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// The scene is filled first and then handed to the engine. The camera pointer stays usable because
// the object lives on in that scene, so it is good for as long as this struct is.
struct CameraScene {
    std::unique_ptr<Engine> engine = MakeEngine();
    Camera* camera = nullptr;
    explicit CameraScene(Vec3 position, Vec3 euler) {
        engine->input.screenWidth = 800;
        engine->input.screenHeight = 400;
        auto s = engine->NewScene();
        GameObject& o = s->CreateObject("Eye");
        o.transform.SetPosition(position);
        o.transform.SetEulerAngles(euler);
        camera = &o.AddComponent<Camera>();
        engine->SetScene(std::move(s));
    }
};

TEST(CameraMatrices, ProjectionMapsTheViewVolumeOntoGlClipSpace) {
    CameraScene c({0, 0, 0}, {0, 0, 0});
    Camera& cam = *c.camera;
    cam.nearClip = 0.5f;
    cam.farClip = 100;
    Mat4 vp = cam.ProjectionMatrix(2.0f) * cam.ViewMatrix();
    // Straight ahead: near at depth -1, far at +1, both in the middle of the picture.
    ExpectNear(ProjectPoint(vp, {0, 0, 0.5f}), {0, 0, -1});
    ExpectNear(ProjectPoint(vp, {0, 0, 100}), {0, 0, 1}, 1e-3f);
    // The top edge of a 60 degree view at distance 1, and the side edge at twice that.
    float top = std::tan(30 * kDegToRad);
    // At distance 1 the view reaches tan 30 = 0.577 up and, with the aspect of 2, 1.155 sideways;
    // both edges must land on 1.
    EXPECT_NEAR(ProjectPoint(vp, {0, top, 1}).y, 1, 1e-4f);
    EXPECT_NEAR(ProjectPoint(vp, {2 * top, 0, 1}).x, 1, 1e-4f);
    // Behind the camera w turns negative, which GL clips.
    float w = 0;
    ProjectPoint(vp, {0, 0, -1}, &w);
    EXPECT_LT(w, 0);
}

TEST(CameraMatrices, ViewMatrixFollowsTheCameraPose) {
    // Turned right by 90 degrees: the world's +x is straight ahead.
    CameraScene c({1, 2, 3}, {0, 90, 0});
    Mat4 view = c.camera->ViewMatrix();
    // The point is 5 along world +x from the camera, which this turn makes forward, so view space
    // has +z ahead.
    ExpectNear(view.TransformPoint({6, 2, 3}), {0, 0, 5});
    ExpectNear(view.TransformPoint({1, 3, 3}), {0, 1, 0});   // above stays above
    ExpectNear(view.TransformPoint({1, 2, 2}), {1, 0, 0});   // world -z is now on the right
}

struct RayCase {
    const char* name;
    Vec3 euler;
};

class ScreenRay : public ::testing::TestWithParam<RayCase> {};

TEST_P(ScreenRay, PixelsMapToDirectionsAroundTheForwardAxis) {
    CameraScene c({3, 1, -2}, GetParam().euler);
    Camera& cam = *c.camera;
    Transform& t = cam.Trans();
    Ray centre = cam.ScreenPointToRay({400, 200});
    ExpectNear(centre.direction, t.Forward());
    ExpectNear(centre.origin, t.Position() + t.Forward() * cam.nearClip);

    Ray right = cam.ScreenPointToRay({700, 200});
    // Pixel 700 is 0.75 of the way to the side edge, so the ray leans 0.75 * 1.155 = 0.866 per
    // unit forward, a sideways part of about 0.65. On the middle row it has no upward part.
    EXPECT_GT(Dot(right.direction, t.Right()), 0.3f);
    EXPECT_NEAR(Dot(right.direction, t.Up()), 0, 1e-4f);
    // Pixel rows count from the bottom, so 0 is the lowest.
    Ray low = cam.ScreenPointToRay({400, 0});
    // The bottom edge is half the vertical field of view below forward.
    EXPECT_NEAR(std::acos(Dot(low.direction, t.Forward())) * kRadToDeg, 30, 1e-2f);
    EXPECT_LT(Dot(low.direction, t.Up()), 0);
}

TEST_P(ScreenRay, WorldToScreenPointUndoesTheRay) {
    CameraScene c({3, 1, -2}, GetParam().euler);
    Camera& cam = *c.camera;
    for (Vec2 pixel : {Vec2{10, 10}, Vec2{790, 390}, Vec2{250, 333}}) {
        // Any distance in front of the camera would do, since every point of the ray falls on the
        // same pixel.
        Vec3 onRay = cam.ScreenPointToRay(pixel).GetPoint(7);
        Vec3 back = cam.WorldToScreenPoint(onRay);
        EXPECT_NEAR(back.x, pixel.x, 1e-2f);
        EXPECT_NEAR(back.y, pixel.y, 1e-2f);
        EXPECT_GT(back.z, 0);
    }
}

TEST_P(ScreenRay, AgreesWithTheRayFromTheInverseViewProjection) {
    CameraScene c({3, 1, -2}, GetParam().euler);
    Camera& cam = *c.camera;
    Mat4 inverse = (cam.ProjectionMatrix(2.0f) * cam.ViewMatrix()).Inverse();
    for (Vec2 pixel : {Vec2{400, 200}, Vec2{0, 0}, Vec2{640, 90}}) {
        Ray mine = cam.ScreenPointToRay(pixel);
        // The size given here must match the screen set up in CameraScene, and the 2.0 above its
        // ratio, or the two rays part.
        Ray physics = ScreenPointToRay(inverse, pixel, {800, 400});
        ExpectNear(mine.direction, physics.direction, 1e-3f);
        ExpectNear(mine.origin, physics.origin, 1e-3f);
    }
}

// The names end up in the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Poses, ScreenRay,
                         ::testing::Values(RayCase{"Level", {0, 0, 0}}, RayCase{"TurnedRight", {0, 90, 0}},
                                           RayCase{"LookingDown", {40, -30, 0}}, RayCase{"Rolled", {10, 200, 15}}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST(Frustum, CullsSpheresOutsideTheView) {
    CameraScene c({0, 0, 0}, {0, 0, 0});
    Camera& cam = *c.camera;
    Frustum f(cam.ProjectionMatrix(2.0f) * cam.ViewMatrix());
    EXPECT_TRUE(f.SphereVisible({0, 0, 10}, 0.5f));
    EXPECT_FALSE(f.SphereVisible({0, 0, -10}, 0.5f));     // behind
    EXPECT_FALSE(f.SphereVisible({0, 0, 2000}, 0.5f));    // past the far plane
    // At z = 10 the view is 11.5 wide to each side, so a sphere of radius 1 at 40 is well out.
    EXPECT_FALSE(f.SphereVisible({40, 0, 10}, 1.0f));     // far to the side
    EXPECT_TRUE(f.SphereVisible({0, 0, -1}, 1.5f));       // straddling the near plane
}

}  // namespace
}  // namespace lt::test

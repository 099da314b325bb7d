/*
 * Derives view and projection matrices from the object's pose and the lens fields, and converts
 * between pixels and world space both ways. Nothing is cached, so each call follows the current
 * transform and fields.
 */
#include "platform/render/camera.h"

#include <cmath>

#include "platform/loop/input.h"
#include "platform/math/numbers.h"
#include "platform/render/render_math.h"
#include "platform/scene/object.h"
#include "platform/services/services.h"

namespace lt {

Mat4 Camera::ViewMatrix() const { return ViewFromPose(Trans().Position(), Trans().Rotation()); }

Mat4 Camera::ProjectionMatrix(float aspect) const { return Perspective(fieldOfView, aspect, nearClip, farClip); }

Vec2 Camera::ScreenSize() const {
    const Input* in = Svc().input;
    if (in && in->screenWidth > 0 && in->screenHeight > 0)
        return {static_cast<float>(in->screenWidth), static_cast<float>(in->screenHeight)};
    // Both paths return positive sizes, so the division in Aspect never meets a zero height.
    return {1280, 720};
}

float Camera::Aspect() const {
    Vec2 s = ScreenSize();
    return s.x / s.y;
}

Ray Camera::ScreenPointToRay(Vec2 pixel, Vec2 screen) const {
    float t = std::tan(fieldOfView * kDegToRad * 0.5f);
    float aspect = screen.y > 0 ? screen.x / screen.y : 1.0f;
    // Maps 0..width to -1..1, so pixel 960 of 1280 gives 0.5; an empty screen gives the centre.
    float nx = screen.x > 0 ? pixel.x / screen.x * 2 - 1 : 0;
    float ny = screen.y > 0 ? pixel.y / screen.y * 2 - 1 : 0;
    Vec3 local{nx * t * aspect, ny * t, 1};  // at view distance 1
    Quat r = Trans().Rotation();
    // `local` has z = 1, so scaling it by nearClip before normalising puts the origin on the near
    // plane, also for pixels off the centre.
    return {Trans().Position() + r * (local * nearClip), (r * local).Normalized()};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec2 screen = ScreenSize();
    Mat4 vp = ProjectionMatrix(screen.x / screen.y) * ViewMatrix();
    float w = 0;
    Vec3 ndc = ProjectPoint(vp, world, &w);
    return {(ndc.x + 1) * 0.5f * screen.x, (ndc.y + 1) * 0.5f * screen.y, w};
}

}  // namespace lt

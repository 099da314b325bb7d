#pragma once
// Camera maths. The world is left-handed with the camera looking along +z; GL's clip
// space is left-handed too (x right, y up, depth into the screen from -1 to 1), so the
// projection maps view z in [near, far] to depth [-1, 1] without a mirror.
#include "platform/math/quat.h"

namespace lt {

Mat4 Perspective(float fovYDegrees, float aspect, float nearClip, float farClip);
// World to view: the inverse of an unscaled pose.
Mat4 ViewFromPose(Vec3 position, const Quat& rotation);
// The upper 3x3 of the inverse transpose, column-major, for normals under any scale.
void NormalMatrix(const Mat4& model, float out[9]);
float Determinant3(const Mat4& m);
// x, y and z of a point after the full projection and the divide by w.
Vec3 ProjectPoint(const Mat4& viewProj, Vec3 p, float* w = nullptr);

// Six planes of a view-projection, for sphere culling.
struct Frustum {
    float planes[6][4];
    explicit Frustum(const Mat4& viewProj);
    bool SphereVisible(Vec3 centre, float radius) const;
};

}  // namespace lt

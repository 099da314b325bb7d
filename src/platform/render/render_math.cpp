/*
 * Builds camera matrices and tests points and spheres against them. Matrices are column-major,
 * with row r of column c at m[c * 4 + r]. A projection times a view gives the matrix that
 * ProjectPoint and Frustum take.
 */
#include "platform/render/render_math.h"

#include <cmath>
#include <span>

#include "platform/math/numbers.h"

namespace lt {

Mat4 Perspective(float fovYDegrees, float aspect, float nearClip, float farClip) {
    float f = 1.0f / std::tan(fovYDegrees * kDegToRad * 0.5f);
    Mat4 p;
    for (float& v : p.m) v = 0;
    p.m[0] = f / (aspect > 1e-6f ? aspect : 1.0f);
    p.m[5] = f;
    // Needs farClip to differ from nearClip. With near 1 and far 3 this is 2 and m[14] is -3, so z
    // = 1 gives -1 / 1 = -1 and z = 3 gives 3 / 3 = 1.
    p.m[10] = (farClip + nearClip) / (farClip - nearClip);
    p.m[11] = 1;  // w = view z
    p.m[14] = -2 * farClip * nearClip / (farClip - nearClip);
    return p;
}

Mat4 ViewFromPose(Vec3 position, const Quat& rotation) {
    // Inverse of a rigid pose: transpose the rotation, rotate the negated position.
    Quat inv = rotation.Normalized().Inverse();
    return Mat4::TRS(inv * (-position), inv, Vec3::One());
}

void NormalMatrix(const Mat4& model, float out[9]) {
    Mat4 inv = model.Inverse();
    // Transpose of the inverse's upper 3x3, kept column-major.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[c * 3 + r] = inv.m[r * 4 + c];
}

// Negative when the matrix mirrors: a scale of (-1, 1, 1) gives -1.
float Determinant3(const Mat4& m) {
    const float* a = m.m;
    return a[0] * (a[5] * a[10] - a[9] * a[6]) - a[4] * (a[1] * a[10] - a[9] * a[2]) + a[8] * (a[1] * a[6] - a[5] * a[2]);
}

Vec3 ProjectPoint(const Mat4& vp, Vec3 p, float* wOut) {
    const float* m = vp.m;
    float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
    float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
    float z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
    float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    if (wOut) *wOut = w;
    // A w near zero yields the zero vector; callers can tell by wOut.
    float iw = std::fabs(w) > 1e-12f ? 1.0f / w : 0.0f;
    return {x * iw, y * iw, z * iw};
}

Frustum::Frustum(const Mat4& vp) {
    auto row = [&](int r, int c) { return vp.m[c * 4 + r]; };
    for (int i = 0; i < 3; ++i)
        for (int s = 0; s < 2; ++s) {
            float* pl = planes[i * 2 + s];
            float sign = s == 0 ? 1.0f : -1.0f;
            // Clip space keeps -w <= x <= w, hence the planes w + x >= 0 and w - x >= 0, and
            // likewise for y and z.
            for (int c = 0; c < 4; ++c) pl[c] = row(3, c) + sign * row(i, c);
            // Unit normals make the plane equation a distance that can be compared with a radius.
            float len = std::sqrt(pl[0] * pl[0] + pl[1] * pl[1] + pl[2] * pl[2]);
            if (len > 1e-12f)
                for (float& v : std::span<float>(pl, 4)) v /= len;
        }
}

// Rejects only spheres wholly outside one plane, so one near a corner may pass though unseen.
bool Frustum::SphereVisible(Vec3 c, float r) const {
    for (const auto& pl : planes)
        if (pl[0] * c.x + pl[1] * c.y + pl[2] * c.z + pl[3] < -r) return false;
    return true;
}

}  // namespace lt

#pragma once
// Rotations. Euler angles (x, y, z) are in degrees and applied z first, then x, then y:
// a positive x angle tips the forward axis downward, a positive y angle turns right as
// seen from above. Angles read back lie in [0, 360).
#include "platform/math/vec.h"

namespace lt {

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    bool operator==(const Quat&) const = default;

    static constexpr Quat Identity() { return {}; }
    static Quat AngleAxis(float degrees, Vec3 axis);
    static Quat Euler(Vec3 degrees);
    static Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
    // Turns +z towards `forward`, keeping +y as close to `up` as it can.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());

    Vec3 EulerAngles() const;
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;
    Quat operator*(const Quat& q) const;
    Vec3 operator*(Vec3 v) const;
};

float Dot(const Quat& a, const Quat& b);
// Normalised blend: normalised linear interpolation along the shorter arc, t held in 0..1.
Quat Lerp(const Quat& a, const Quat& b, float t);
// Spherical blend, t held in 0..1.
Quat Slerp(const Quat& a, const Quat& b, float t);
// Angle in degrees between two rotations.
float Angle(const Quat& a, const Quat& b);

// Column-major 4x4 matrix, for the renderer and world poses.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Mat4 TRS(Vec3 t, const Quat& r, Vec3 s);
    Mat4 operator*(const Mat4& o) const;
    Vec3 TransformPoint(Vec3 p) const;
    Vec3 TransformVector(Vec3 v) const;
    Mat4 Inverse() const;
};

}  // namespace lt

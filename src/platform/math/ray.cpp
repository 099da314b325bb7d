#include "platform/math/ray.h"

namespace lt {

namespace {
// Clip space back to the world, with the divide by w that TransformPoint leaves out.
Vec3 Unproject(const Mat4& inv, float x, float y, float z) {
    const float* m = inv.m;
    float wx = m[0] * x + m[4] * y + m[8] * z + m[12];
    float wy = m[1] * x + m[5] * y + m[9] * z + m[13];
    float wz = m[2] * x + m[6] * y + m[10] * z + m[14];
    float ww = m[3] * x + m[7] * y + m[11] * z + m[15];
    if (ww == 0) ww = 1e-20f;
    return {wx / ww, wy / ww, wz / ww};
}
}  // namespace

Ray ScreenPointToRay(const Mat4& viewProjectionInverse, Vec2 pixel, Vec2 screenSize) {
    float w = screenSize.x > 0 ? screenSize.x : 1;
    float h = screenSize.y > 0 ? screenSize.y : 1;
    float x = pixel.x / w * 2 - 1;
    float y = pixel.y / h * 2 - 1;
    Vec3 nearPoint = Unproject(viewProjectionInverse, x, y, -1);
    Vec3 farPoint = Unproject(viewProjectionInverse, x, y, 1);
    return {nearPoint, (farPoint - nearPoint).Normalized()};
}

}  // namespace lt

/*
 * Evaluates a curve by clamping outside its keys, finding the segment around t and blending its
 * two keys. The factories build two-key curves whose tangents reduce that blend to a straight line
 * or a constant.
 */
#include "platform/math/curve.h"

#include <cmath>

namespace lt {

float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // An ordinary t now lies strictly between the first and last times, so the scan stops on an
    // existing key.
    std::size_t i = 1;
    while (i < keys.size() && keys[i].time < t) ++i;
    const CurveKey& a = keys[i - 1];
    const CurveKey& b = keys[i];
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    // An infinite tangent makes a stepped key: the segment holds its first value.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return t < b.time ? a.value : b.value;
    // Halfway, s = 0.5, the weights are h00 0.5, h10 0.125, h01 0.5 and h11 -0.125.
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    AnimationCurve c;
    c.keys = {{t0, v0, slope, slope}, {t1, v1, slope, slope}};
    return c;
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    AnimationCurve c;
    c.keys = {{t0, v, 0, 0}, {t1, v, 0, 0}};
    return c;
}

}  // namespace lt

#pragma once
// Animation curves: keys with in and out tangents, evaluated as cubic Hermite segments;
// before the first key and after the last the end values hold. Tangents are slopes (value
// per second), scaled by each segment's length; an infinite tangent steps. Keys are kept
// in time order (the level loader sorts them).
#include <vector>

namespace lt {

struct CurveKey {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

class AnimationCurve {
public:
    std::vector<CurveKey> keys;
    float Evaluate(float t) const;
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float v);
};

}  // namespace lt

/*
 * Scores how much a light matters to a bounding sphere: its strongest colour channel times
 * intensity, faded by distance and cut to zero outside a spot's cone.
 */
#include "platform/render/light.h"

#include <cmath>

#include "platform/math/numbers.h"
#include "platform/scene/object.h"

namespace lt {

float Light::Reach(Vec3 centre, float radius, float gap) const {
    float brightness = intensity * std::fmax(color.r, std::fmax(color.g, color.b));
    if (type == Directional) return brightness * 1000;  // the sun or moon always counts
    Vec3 toObject = centre - Trans().Position();
    float d = toObject.Length();
    if (gap < 0) gap = std::fmax(d - radius, 0.0f);
    if (gap >= range || range <= 0) return 0;
    // A light inside the sphere skips the cone test, which also keeps d above zero for the
    // division.
    if (type == Spot && d > radius) {
        float cosToObject = Dot(toObject / d, Trans().Forward());
        float half = std::fmin(spotAngle * 0.5f, 89.0f) * kDegToRad;
        float slack = std::asin(std::fmin(radius / d, 1.0f));  // the sphere's own angular size
        if (std::acos(Clamp(cosToObject, -1.0f, 1.0f)) > half + slack) return 0;
    }
    // At gap 5 of range 10, t is 0.5 and a quarter of the brightness remains.
    float t = gap / range;
    return brightness * (1 - t) * (1 - t);
}

}  // namespace lt

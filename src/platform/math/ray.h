#pragma once
// Rays for picking and line-of-sight tests, and what a ray cast reports when it hits.
#include <cstdint>
#include <limits>

#include "platform/math/quat.h"

namespace lt {

class GameObject;
class Collider;

// A half-line from `origin` along the unit vector `direction`.
struct Ray {
    Vec3 origin;
    Vec3 direction;
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RayHit {
    GameObject* object = nullptr;  // the object the hit collider sits on
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;          // unit surface normal at the hit, facing the ray
    float distance = 0;   // from the ray's origin
};

// Layer masks: bit i stands for layer i. Rays skip layer 2 unless a mask names it.
constexpr std::uint32_t kAllLayers = ~0u;
constexpr std::uint32_t kDefaultRaycastMask = ~(1u << 2);
constexpr float kUnlimitedDistance = std::numeric_limits<float>::infinity();

// The ray from the near plane through `pixel` (origin bottom-left, as Input::pointer) for
// a camera given by the inverse of its view-projection into GL clip space (depth -1..1).
Ray ScreenPointToRay(const Mat4& viewProjectionInverse, Vec2 pixel, Vec2 screenSize);

}  // namespace lt

#pragma once
// What the game asks of physics: rays and line of sight. Components reach it through
// Svc().physics; bodies and colliders register with the world themselves.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math/ray.h"

namespace lt {

class PhysicsQueries {
public:
    virtual ~PhysicsQueries() = default;

    // The first collider the ray meets within maxDistance on the layers of the mask.
    // Triggers are hit too; a collider the ray starts inside is not.
    virtual std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kUnlimitedDistance,
                                          std::uint32_t layerMask = kDefaultRaycastMask) = 0;
    // Every collider on the ray, nearest first, one hit each.
    virtual std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kUnlimitedDistance,
                                           std::uint32_t layerMask = kDefaultRaycastMask) = 0;
    // The first collider between two points: a line-of-sight test.
    virtual std::optional<RayHit> Linecast(Vec3 from, Vec3 to, std::uint32_t layerMask = kDefaultRaycastMask) = 0;

    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kUnlimitedDistance,
                                  std::uint32_t layerMask = kDefaultRaycastMask) {
        return Raycast(ray.origin, ray.direction, maxDistance, layerMask);
    }
    // A ray through a screen pixel (origin bottom-left) of a camera given by its inverse
    // view-projection; see ScreenPointToRay.
    std::optional<RayHit> RaycastScreen(const Mat4& viewProjectionInverse, Vec2 pixel, Vec2 screenSize,
                                        float maxDistance = kUnlimitedDistance,
                                        std::uint32_t layerMask = kDefaultRaycastMask) {
        return Raycast(ScreenPointToRay(viewProjectionInverse, pixel, screenSize), maxDistance, layerMask);
    }
};

}  // namespace lt

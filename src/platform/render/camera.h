#pragma once
// A view into the level. Every enabled camera on an active object draws, in ascending
// `depth` (a higher depth draws later, over the lower ones).
#include "platform/math/ray.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace lt {

class Camera : public Component {
public:
    LT_COMPONENT_TYPE(Camera)
    enum ClearFlags { Skybox, SolidColor, DepthOnly, Nothing };
    static constexpr const char* kClearFlagNames[] = {"Skybox", "SolidColor", "DepthOnly", "Nothing", nullptr};

    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;
    int clearFlags = Skybox;  // the game has no sky: Skybox clears to backgroundColor too
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    int cullingMask = -1;  // bit per layer that this camera draws
    bool fog = true;       // false: sees the level without its fog (a view of somewhere else)

    void Fields(FieldVisitor& v) override {
        v("fieldOfView", fieldOfView);
        v("nearClip", nearClip);
        v("farClip", farClip);
        v("depth", depth);
        v("clearFlags", clearFlags, kClearFlagNames);
        v("backgroundColor", backgroundColor);
        v("cullingMask", cullingMask);
        v("fog", fog);
    }

    Mat4 ViewMatrix() const;
    // Into GL clip space for a picture of width / height `aspect`.
    Mat4 ProjectionMatrix(float aspect) const;
    // The screen's size in pixels: the input's, else 1280 x 720.
    Vec2 ScreenSize() const;
    float Aspect() const;

    // The ray from the near plane through a pixel (origin bottom-left).
    Ray ScreenPointToRay(Vec2 pixel) const { return ScreenPointToRay(pixel, ScreenSize()); }
    Ray ScreenPointToRay(Vec2 pixel, Vec2 screenSize) const;
    // Pixel x, y (origin bottom-left) and the distance in front of the camera as z;
    // z is negative for points behind it.
    Vec3 WorldToScreenPoint(Vec3 world) const;
};

}  // namespace lt

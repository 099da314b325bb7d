/*
 * Turns a screen size in pixels into a canvas scale, then into a rectangle centred on the origin
 * plus the transform that carries it back to pixels. Place divides by the scale, so ScaleFor falls
 * back to 1 for sizes that are not positive.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/object.h"

namespace lt {

float Canvas::ScaleFor(Vec2 screen) const {
    if (!scaleWithScreen) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    if (expand) return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    float lw = std::log2(screen.x / referenceResolution.x);
    float lh = std::log2(screen.y / referenceResolution.y);
    // For a 1280x720 reference on a 2560x720 screen, lw is 1 and lh is 0; m = 0.5 gives about
    // 1.41.
    return std::exp2(lw + (lh - lw) * m);
}

Placement Canvas::Place(Vec2 screen) const {
    float s = ScaleFor(screen);
    Vec2 size{screen.x / s, screen.y / s};
    Placement p;
    p.rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    p.toScreen = Affine2::Translate(screen * 0.5f) * Affine2::Scaling({s, s});
    return p;
}

bool Canvas::IsRoot() const {
    for (Transform* t = Trans().Parent(); t; t = t->Parent())
        if (t->Object().GetComponent<Canvas>()) return false;
    return true;
}

}  // namespace lt

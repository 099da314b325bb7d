#include "platform/ui/image.h"

#include <algorithm>

#include "platform/ui/ui_painter.h"

namespace lt {

RectF Image::DrawnRect(const RectF& rect, float spriteAspect) const {
    RectF r = rect;
    if (preserveAspect && spriteAspect > 0 && r.w > 0 && r.h > 0) {
        if (r.w / r.h > spriteAspect) {
            float w = r.h * spriteAspect;
            r.x += (r.w - w) * 0.5f;
            r.w = w;
        } else {
            float h = r.w / spriteAspect;
            r.y += (r.h - h) * 0.5f;
            r.h = h;
        }
    }
    if (type == Filled) {
        float f = std::clamp(fillAmount, 0.0f, 1.0f);
        if (fillOrigin == FillFromRight) r.x += r.w * (1 - f);
        r.w *= f;
    }
    return r;
}

void Image::Paint(UiPainter& painter, const Placement& placement, Color tint) {
    const UiPainter::Texture* tex = sprite.empty() ? nullptr : painter.Sprite(sprite, Object().Path());
    float aspect = tex && tex->height > 0 ? float(tex->width) / float(tex->height) : 0;
    RectF full = DrawnRect(placement.rect, aspect);
    if (full.w <= 0 || full.h <= 0) return;
    // Texture coordinates follow the fill, so a bar's picture is cut, not squeezed.
    RectF uv{0, 0, 1, 1};
    if (type == Filled) {
        float f = std::clamp(fillAmount, 0.0f, 1.0f);
        uv = {fillOrigin == FillFromRight ? 1 - f : 0, 0, f, 1};
    }
    painter.Quad(placement.toScreen, full, uv, Modulate(color, tint), tex ? tex->id : 0);
}

bool Image::HidesScreen(const Placement& placement, Color tint, Vec2 screen) const {
    // A picture may have see-through pixels; only a plain colour is known to be opaque.
    if (!sprite.empty() || Modulate(color, tint).a < 1) return false;
    const Affine2& m = placement.toScreen;
    if (m.b != 0 || m.c != 0) return false;  // turned: its corners no longer bound it
    RectF r = DrawnRect(placement.rect);
    Vec2 p = m.Apply(r.Min()), q = m.Apply(r.Max());
    return std::min(p.x, q.x) <= 0 && std::min(p.y, q.y) <= 0 && std::max(p.x, q.x) >= screen.x &&
           std::max(p.y, q.y) >= screen.y;
}

}  // namespace lt

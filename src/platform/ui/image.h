#pragma once
// A picture (a PNG under assets/) or, without one, a plain rectangle of its colour.
// A filled image shows only fillAmount of its width, from the left or from the right
// (health bars and loading bars).
#include <string>

#include "platform/scene/registry.h"
#include "platform/ui/graphic.h"

namespace lt {

class Image : public Graphic {
public:
    LT_COMPONENT_TYPE(Image)
    enum Type { Simple, Filled };
    enum FillOrigin { FillFromLeft, FillFromRight };
    static constexpr const char* kTypeNames[] = {"simple", "filled", nullptr};
    static constexpr const char* kFillOriginNames[] = {"left", "right", nullptr};

    void Fields(FieldVisitor& v) override {
        v("sprite", sprite, kAssetPath);
        GraphicFields(v);
        v("kind", type, kTypeNames);
        v("fillAmount", fillAmount);
        v("fillOrigin", fillOrigin, kFillOriginNames);
        v("preserveAspect", preserveAspect);
    }

    std::string sprite;  // path relative to assets/, "" for a plain colour
    int type = Simple;
    float fillAmount = 1;
    int fillOrigin = FillFromLeft;
    bool preserveAspect = false;

    // The part of the own rectangle that is drawn (fill applied), in own units.
    RectF DrawnRect(const RectF& rect, float spriteAspect = 0) const;
    void Paint(UiPainter& painter, const Placement& placement, Color tint) override;
    // Whether painting it would hide every pixel of a screen of this size: a plain opaque
    // colour whose upright rectangle reaches past all four edges.
    bool HidesScreen(const Placement& placement, Color tint, Vec2 screen) const;
};

}  // namespace lt

#pragma once
// Something a canvas draws (an image or a text). A graphic with raycastTarget set catches
// touches over its rectangle, even when fully transparent, so an invisible image can block
// or take the touches of a screen area.
#include "platform/scene/component.h"
#include "platform/ui/rect.h"

namespace lt {

class UiPainter;

class Graphic : public Component {
public:
    static constexpr const char* kTypeName = "Graphic";  // for links to any graphic

    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    // Paints into the current batch; `tint` comes from a control on the same object
    // (pressed, not interactable). Only called when there is a GL context.
    virtual void Paint(UiPainter& painter, const Placement& placement, Color tint) = 0;

protected:
    void GraphicFields(FieldVisitor& v) {
        v("color", color);
        v("raycastTarget", raycastTarget);
    }
};

inline Color Modulate(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace lt

#pragma once
// The root of a piece of UI. It scales its reference resolution to the screen: the scale is
// the width ratio and the height ratio blended in log space by matchWidthOrHeight (0 = keep
// the width, 1 = keep the height), so a 1280x720 layout fits any phone. With `expand` the
// scale is the smaller ratio instead: the whole reference layout stays on the screen of
// any shape (a portrait or very narrow window too), and the spare side grows. Canvases
// are drawn in sortOrder (ties in level order), each in its hierarchy order, after the 3D world.
// Every button under it clicks with its clickSound (the nearest canvas that names one).
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect.h"

namespace lt {

class Canvas : public Component {
public:
    LT_COMPONENT_TYPE(Canvas)
    void Fields(FieldVisitor& v) override {
        v("referenceResolution", referenceResolution);
        v("matchWidthOrHeight", matchWidthOrHeight);
        v("sortOrder", sortOrder);
        v("scaleWithScreen", scaleWithScreen);
        v("scaleFactor", scaleFactor);
        v("clickSound", clickSound, kAssetPath);
        v("clickVolume", clickVolume);
        v("expand", expand);
    }

    Vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0;
    int sortOrder = 0;
    bool scaleWithScreen = true;  // false: a constant scaleFactor
    float scaleFactor = 1;
    std::string clickSound;  // "" leaves the buttons to an outer canvas, or silent
    float clickVolume = 1;
    bool expand = false;

    // Canvas units to pixels for this screen size.
    float ScaleFor(Vec2 screen) const;
    // The whole screen, in canvas units with the origin at the screen's centre.
    Placement Place(Vec2 screen) const;
    // A canvas inside another canvas lays out as an ordinary element of its parent.
    bool IsRoot() const;
};

}  // namespace lt

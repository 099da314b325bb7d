#pragma once
// The look of a level: ambient light and distance fog. One per level, on any object.
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace lt {

class RenderSettings : public Component {
public:
    LT_COMPONENT_TYPE(RenderSettings)

    Color ambient{0.2f, 0.2f, 0.2f, 1};
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogStart = 0;  // fully clear up to here...
    float fogEnd = 300;  // ...and fully fog colour from here, in distance from the camera
    int quality = -1;    // 0..5: the picture quality this level starts with; -1 keeps it
    // Multisampling for this level's pictures, held to what GL offers: -1 follows the
    // quality level, 0 turns it off (a scene measured against other engines' plain output).
    int msaa = -1;

    void Fields(FieldVisitor& v) override {
        v("ambient", ambient);
        v("fog", fog);
        v("fogColor", fogColor);
        v("fogStart", fogStart);
        v("fogEnd", fogEnd);
        v("quality", quality);
        v("msaa", msaa);
    }

    void OnStart() override;
};

}  // namespace lt

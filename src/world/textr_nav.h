#pragma once
// Shows one of eight pictures of a shared texture strip, drawn when it starts (signs,
// posters, labels that vary from copy to copy).
#include <string>

#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class TextrNav : public Component {
public:
    LT_COMPONENT_TYPE(TextrNav)

    // Where each of the eight pictures starts along the strip.
    static constexpr float kOffsets[8] = {0, 0.135f, 0.251f, 0.36f, 0.5f, 0.625f, 0.75f, 0.88f};

    void Fields(FieldVisitor& v) override { v("mt", mt); }
    void OnStart() override;

    std::string mt;  // its mesh's material, taken at start
};

}  // namespace lt

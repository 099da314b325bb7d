#pragma once
// The Boo: a short-lived apparition that drifts to the hero and costs him health on a touch.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
namespace lt {
class ByyybYY : public Component {
public:
    LT_COMPONENT_TYPE(ByyybYY)
    bool b = false;
    float Timer = 0;
};
}

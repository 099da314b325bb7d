#pragma once
// A button's way to another level by index: the main menu's entry into the look-around
// exercise and the exercise's way back. A level the game lacks is reported, not loaded.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class OpenLevel : public Component {
public:
    LT_COMPONENT_TYPE(OpenLevel)

    void Operations(OperationList& ops) override;
    void Fields(FieldVisitor& v) override { v("level", level); }

    void Open();

    int level = 0;
};

}  // namespace lt

#pragma once
// The volume bar of the game levels' settings page: it shows the stored volume ("Grom")
// from the level's start (so it sits on an object that is always shown, not on the hidden
// page), and while it moves it sets the master volume of every sound and stores the new
// value, as the main menu's settings panel does.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/scrollbar.h"

namespace lt {

class VolumeBar : public Component {
public:
    LT_COMPONENT_TYPE(VolumeBar)

    void OnStart() override;
    void OnUpdate() override;

    void Fields(FieldVisitor& v) override { v("bar", bar); }
    Link<Scrollbar> bar;

private:
    float shown_ = -1;  // the value last applied
};

}  // namespace lt

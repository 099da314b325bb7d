#pragma once
// What presentation reaches in components above it in the module order. The component
// derives from its base, so GetComponent finds it and a renamed flag fails to compile.
#include "platform/scene/component.h"

namespace lt {

// NewMenu (menus): the new main menu, told by the intro's end to fade itself in (its
// flag `actFon`).
class MenuFadeInBase : public Component {
public:
    static constexpr const char* kTypeName = "NewMenu";
    virtual void StartFadeIn() = 0;
};

}  // namespace lt

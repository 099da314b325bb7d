#include "menus/register.h"

#include "menus/bar_hold.h"
#include "menus/menu_game.h"
#include "menus/menu_glav.h"
#include "menus/new_menu.h"
#include "menus/panel_toggle.h"
#include "menus/setings.h"
#include "platform/scene/registry.h"

namespace lt {

void RegisterMenusComponents(ComponentRegistry& registry) {
    registry.Add<MenuGlav>();
    registry.Add<MenuGame>();
    registry.Add<BarHold>();
    registry.Add<PanelToggle>();
    registry.Add<Setings>();
    registry.Add<NewMenu>();
}

}  // namespace lt

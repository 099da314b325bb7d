/*
 * Adds the menu component types to the registry it is given, one call per type. The type is the
 * only argument, so its header has to be included above, and one header may supply several types.
 * A new menu component needs both its include and its line here before level files can name it.
 */
#include "menus/register.h"

#include "menus/bar_hold.h"
#include "menus/brightness_hint.h"
#include "menus/color_jost.h"
#include "menus/every_frame.h"
#include "menus/exercise_sounds.h"
#include "menus/info_game.h"
#include "menus/menu_game.h"
#include "menus/menu_glav.h"
#include "menus/new_menu.h"
#include "menus/open_level.h"
#include "menus/panel_toggle.h"
#include "menus/hide_under.h"
#include "menus/setings.h"
#include "menus/start_settings.h"
#include "menus/volume_bar.h"
#include "platform/scene/registry.h"

namespace lt {

void RegisterMenusComponents(ComponentRegistry& registry) {
    registry.Add<MenuGlav>();
    registry.Add<MenuGame>();
    registry.Add<BarHold>();
    registry.Add<PanelToggle>();
    registry.Add<Setings>();
    registry.Add<NewMenu>();
    registry.Add<ColorJost>();
    registry.Add<InfoCthoEstSvet>();
    registry.Add<ObnulNew>();
    registry.Add<Okey>();
    registry.Add<InfoGame>();
    registry.Add<YcazButtn>();
    registry.Add<PongMenu>();
    registry.Add<MenajemText>();
    registry.Add<EveryFrame>();
    registry.Add<ExerciseSounds>();
    registry.Add<OpenLevel>();
    registry.Add<StartSettings>();
    registry.Add<VolumeBar>();
    registry.Add<HideUnder>();
}

}  // namespace lt

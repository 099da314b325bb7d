/*
 * Hands the registry nine component types, one Add call for each; a new presentation component
 * needs its own include and its own line here before a level file can name it.
 */
#include "presentation/register.h"

#include "platform/scene/registry.h"
#include "presentation/consent_stand_in.h"
#include "presentation/lang.h"
#include "presentation/level_texts.h"
#include "presentation/menu_langvich.h"
#include "presentation/menu_links.h"
#include "presentation/plezz.h"
#include "presentation/polit.h"
#include "presentation/save_notice.h"
#include "presentation/start_menu_zastavka.h"

namespace lt {

void RegisterPresentationComponents(ComponentRegistry& registry) {
    registry.Add<Plezz>();
    registry.Add<SaveNotice>();
    registry.Add<MenuLangvich>();
    registry.Add<Lang>();
    registry.Add<LevelTexts>();
    registry.Add<ConsentStandIn>();
    registry.Add<polit>();
    registry.Add<MenuLinks>();
    registry.Add<StartMenuZastavka>();
}

}  // namespace lt

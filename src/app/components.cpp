/*
 * Fills the registry by handing it to the platform and then to seven subsystems in turn, so a type
 * added inside one of those subsystems reaches level files without a change here.
 */
#include "app/components.h"

#include "ads/register.h"
#include "console/register.h"
#include "equipment/register.h"
#include "hero/register.h"
#include "menus/register.h"
#include "platform/scene/registry.h"
#include "presentation/register.h"
#include "world/register.h"

namespace lt {

void RegisterGameComponents(ComponentRegistry& registry) {
    RegisterPlatformComponents(registry);
    RegisterPresentationComponents(registry);
    RegisterEquipmentComponents(registry);
    RegisterHeroComponents(registry);
    RegisterWorldComponents(registry);
    RegisterMenusComponents(registry);
    RegisterAdsComponents(registry);
    RegisterConsoleComponents(registry);
}

}  // namespace lt

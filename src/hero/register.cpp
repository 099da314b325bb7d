/*
 * Adds the hero's component types to the registry the caller hands in and keeps no state of its
 * own. A new hero component needs both its header and an Add line here, since nothing in this
 * function finds types by itself.
 */
#include "hero/register.h"

#include "hero/camera_helpers.h"

#include "hero/died_colider.h"
#include "hero/docher_invent.h"
#include "hero/footsteps.h"
#include "hero/step_surface.h"
#include "hero/game_over.h"
#include "hero/item_hint.h"
#include "hero/player_move_controller.h"
#include "hero/vozvrat.h"
#include "platform/scene/registry.h"

namespace lt {

void RegisterHeroComponents(ComponentRegistry& registry) {
    registry.Add<PlayerMoveController>();
    registry.Add<Fpp>();
    registry.Add<TargetCamera>();
    registry.Add<SmolCam>();
    registry.Add<ScriptsFPS>();
    registry.Add<MakeScreenshotByMouseClick>();
    registry.Add<DocherInvent>();
    registry.Add<GameOver>();
    registry.Add<DiedColider>();
    registry.Add<Vozvrat>();
    registry.Add<Footsteps>();
    registry.Add<StepSurface>();
    registry.Add<ItemHint>();
}

}  // namespace lt

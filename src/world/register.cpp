#include "world/register.h"

#include "platform/scene/registry.h"
#include "world/arm_ataced.h"
#include "world/bater_dd.h"
#include "world/boevai_raceta.h"
#include "world/byyyb_yy.h"
#include "world/eda_tarakan.h"
#include "world/kranik.h"
#include "world/nlo.h"
#include "world/nuclear.h"
#include "world/part_sp.h"
#include "world/racet_reaekt.h"
#include "world/raceta.h"
#include "world/screm_dark.h"
#include "world/tarakan.h"

namespace lt {

void RegisterWorldComponents(ComponentRegistry& registry) {
    // Scares and darkness
    registry.Add<ScremDark>();
    // Creatures
    registry.Add<Tarakan>();
    registry.Add<Kranik>();
    registry.Add<ArmAtaced>();
    registry.Add<EdaTarakan>();
    registry.Add<Nlo>();
    registry.Add<ByyybYY>();
    registry.Add<PartSp>();
    // Rockets and the blast
    registry.Add<Raceta>();
    registry.Add<BoevaiRaceta>();
    registry.Add<RacetReaekt>();
    registry.Add<Nuclear>();
    // Small props
    registry.Add<BaterDD>();
}

}  // namespace lt

/*
 * Adds the world's component types to the registry it is handed, one call per type, grouped by
 * their part in the game. A component needs both its header above and an Add line here. Shared
 * bases such as SmallRocket get no line; the concrete types built on them do.
 */
#include "world/register.h"

#include "platform/scene/registry.h"
#include "world/anim_rand.h"
#include "world/arm_ataced.h"
#include "world/audio_scrimer.h"
#include "world/bater_dd.h"
#include "world/boevai_raceta.h"
#include "world/byyyb_yy.h"
#include "world/cach_bet.h"
#include "world/dark.h"
#include "world/dor.h"
#include "world/eda_tarakan.h"
#include "world/fucking_coliders.h"
#include "world/iiii_inssa.h"
#include "world/kranik.h"
#include "world/lab_act.h"
#include "world/lab_end.h"
#include "world/laber.h"
#include "world/lift_scr.h"
#include "world/lift_vhod.h"
#include "world/light_thon.h"
#include "world/loag_gam.h"
#include "world/locacia.h"
#include "world/loom_byy.h"
#include "world/looool.h"
#include "world/new_target.h"
#include "world/nlo.h"
#include "world/nuclear.h"
#include "world/otob_el.h"
#include "world/palat.h"
#include "world/part_sp.h"
#include "world/polz.h"
#include "world/provod.h"
#include "world/pult.h"
#include "world/racet_reaekt.h"
#include "world/raceta.h"
#include "world/rpg.h"
#include "world/scene_deff_line.h"
#include "world/screm_dark.h"
#include "world/scrimer_vu.h"
#include "world/shar_whn.h"
#include "world/smol_targ.h"
#include "world/smotru.h"
#include "world/tarakan.h"
#include "world/targ_lock.h"
#include "world/targ_on.h"
#include "world/terggg.h"
#include "world/textr_nav.h"
#include "world/trger_shar.h"
#include "world/zagruzka.h"

namespace lt {

void RegisterWorldComponents(ComponentRegistry& registry) {
    // Elevator
    registry.Add<LiftScr>();
    registry.Add<LiftVhod>();
    // Scares and darkness
    registry.Add<ScremDark>();
    // Driven through its base LookScareBase: the hero state arms it, and its own fixed update does
    // the rest.
    registry.Add<ScrimerVU>();
    registry.Add<AudioScrimer>();
    registry.Add<Dark>();
    registry.Add<LightThon>();
    // Creatures
    registry.Add<Tarakan>();
    registry.Add<Kranik>();
    registry.Add<ArmAtaced>();
    registry.Add<EdaTarakan>();
    registry.Add<Nlo>();
    registry.Add<ByyybYY>();
    // Works on whatever ParticleSystem it is linked to, so it is not tied to creatures.
    registry.Add<PartSp>();
    // Rockets and the blast
    registry.Add<Raceta>();
    registry.Add<BoevaiRaceta>();
    // Holds a link to a Nuclear and calls its St at the end of the flight, so a level using this
    // rocket needs both types.
    registry.Add<RacetReaekt>();
    registry.Add<Nuclear>();
    // Looping maze
    registry.Add<Laber>();
    registry.Add<LabAct>();
    registry.Add<LabEnd>();
    // Location triggers and waypoints
    registry.Add<Locacia>();
    registry.Add<TargOn>();
    registry.Add<TargLock>();
    registry.Add<SmolTarg>();
    registry.Add<NewTarget>();
    // Besides its switch operations it takes StartVzz through LevelScriptBase, which starts the
    // level's ending.
    registry.Add<SceneDeffLine>();
    registry.Add<FuckingColiders>();
    // Needs five waypoints linked, as each leg looks up its own.
    registry.Add<Polz>();
    registry.Add<LoomByy>();
    // Stays in the scene after its burst, with other renderers and another collider switched on.
    registry.Add<SharWhn>();
    registry.Add<TrgerShar>();
    // Small props
    registry.Add<OtobEl>();
    registry.Add<BaterDD>();
    registry.Add<CachBet>();
    registry.Add<Dor>();
    // Places the points of a line, whereas OtobEl switches its line on and off and moves an object
    // at the loose end.
    registry.Add<Provod>();
    registry.Add<LoagGam>();
    registry.Add<Zagruzka>();  // the loading screen on the way out
    registry.Add<Looool>();
    registry.Add<Terggg>();
    registry.Add<Smotru>();
    // Colours only its own object's mesh, so each object to be tinted needs one of its own.
    registry.Add<Palat>();
    registry.Add<AnimRand>();
    registry.Add<TextrNav>();
    registry.Add<RPG>();
    registry.Add<IIIInssa>();
    registry.Add<Pult>();  // the control desks of level 2
}

}  // namespace lt

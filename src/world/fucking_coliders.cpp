/*
 * Turns the hero's crossings into switcher calls; each flag is tested on its own, so one crossing
 * can run two operations.
 */
#include "world/fucking_coliders.h"

#include "world/player_tag.h"
#include "world/scene_deff_line.h"

namespace lt {

void FuckingColiders::OnTriggerEnter(Collider& other) {
    if (!IsHero(other)) return;
    if (Chosen(3)) Verjini->Col4();
    if (Chosen(2)) Verjini->Col3();
}

void FuckingColiders::OnTriggerLeave(Collider& other) {
    if (!IsHero(other)) return;
    if (Chosen(0)) Verjini->Col1();
    if (Chosen(1)) Verjini->Col2();
}

}  // namespace lt

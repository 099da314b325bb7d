/*
 * Samples the x offset per frame and spends it on the hero's entry, where b picks the placement
 * and g the turn applied after it.
 */
#include "world/laber.h"

#include "world/hero_turn.h"
#include "world/player_tag.h"

namespace lt {

void Laber::OnStart() { Trig = &Object(); }

// The exit switches this component off to freeze f; the pad keeps reacting.
void Laber::OnUpdate() { f = Player->transform.Position().x - Trig->transform.Position().x; }

void Laber::OnTriggerEnter(Collider& other) {
    if (!IsHero(other)) return;
    Transform& hero = Player->transform;
    const Vec3 h = hero.Position();
    const Vec3 anchor = Cord->transform.Position();
    // Taken from the last update, so it may be frozen; dz is measured afresh on entry.
    const float dx = f;
    const float dz = h.z - Trig->transform.Position().z;
    switch (b) {
        // Height is kept: dx 0.5 and anchor.x 10 give x 10.5.
        case 0: hero.SetPosition({anchor.x + dx, h.y, anchor.z}); break;
        case 1: hero.SetPosition({anchor.x, h.y, anchor.z + dz}); break;
        case 2: hero.SetPosition({anchor.x + dz, h.y, anchor.z}); break;
        case 3: hero.SetPosition({anchor.z, h.y, anchor.x + dx}); break;
        default: break;
    }
    if (g == 1) TurnYaw(hero, -180);
    if (g == 2) TurnYaw(hero, 90);
}

}  // namespace lt

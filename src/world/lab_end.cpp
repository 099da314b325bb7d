/*
 * Measures the hero's offset every frame and reuses the latest value when an open exit moves him.
 */
#include "world/lab_end.h"

#include "world/hero_turn.h"
#include "world/laber.h"
#include "world/player_tag.h"

namespace lt {

void LabEnd::OnUpdate() {
    f = Player->transform.Position().x - Trig->transform.Position().x;
    if (Open()) lab->enabled = false;
}

void LabEnd::OnTriggerEnter(Collider& other) {
    if (!IsHero(other) || !Open()) return;
    Transform& hero = Player->transform;
    const Vec3 anchor = Cord->transform.Position();
    // With f 1.5 and anchor.x 10 he lands at x 11.5.
    hero.SetPosition({anchor.x + f, anchor.y + 0.85f, anchor.z});
    TurnYaw(hero, -180);
}

}  // namespace lt

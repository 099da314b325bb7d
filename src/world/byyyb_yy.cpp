/*
 * Entering the trigger rolls for an appearance; on success the Boo is placed, shown and given a
 * lifetime, and b is set. While b holds, each fixed step turns it to the hero, counts the lifetime
 * down and moves it if he is near. Running out of time or touching him clears b, which ends the
 * steps.
 */
#include "world/byyyb_yy.h"

#include "hero/game_over.h"
#include "platform/loop/log.h"
#include "platform/loop/random.h"
#include "platform/loop/time.h"
#include "platform/services/services.h"
#include "world/part_sp.h"
#include "world/tagged.h"

namespace lt {

void ByyybYY::OnTriggerEnter(Collider& other) {
    if (!Tagged(other, "Player")) return;
    Random& random = *Svc().random;
    R = static_cast<float>(random.Range(0, 100));
    if (R > kAppearsUpTo) return;
    // A Boo already about is placed anew and its countdown restarted.
    Timer = random.Range(kShortestLife, kLongestLife);
    const Vec3 centre = tr->transform.Position();
    const float x = centre.x + random.Range(-Radius, Radius);
    const float z = centre.z + random.Range(-Radius, Radius);
    Boo->transform.SetPosition({x, centre.y, z});
    boyt->SetActive(true);
    ps->Sotna();
    b = true;
}

void ByyybYY::OnFixedUpdate() {
    if (!b) return;
    Transform& boo = Boo->transform;
    const Vec3 hero = Player->transform.Position();
    boo.LookAt(hero);
    // A Timer of 10 lasts 10 seconds at timeSpeed 1 and 5 seconds at 2.
    Timer -= timeSpeed * Svc().time->delta;
    if (Timer <= 0) {
        boyt->SetActive(false);
        b = false;  // the rest of this step still runs: a touch now still counts
    }
    if (Distance(hero, boo.Position()) < Dist) {
        boo.SetPosition(MoveTowards(boo.Position(), hero, SpeedBoo * Svc().time->delta));
        // Measured again after the move, so a step that brings it within reach counts as a touch
        // at once.
        if (Distance(hero, boo.Position()) < kTouch) {
            gm->Damag();
            Svc().log->Line("CMEPTb");
            b = false;
        }
    }
}

}  // namespace lt

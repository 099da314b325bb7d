/*
 * Plays the effects from one sequence that St starts, while the fixed step dims the light
 * independently once Blast sets Svet.
 */
#include "world/nuclear.h"

#include "platform/loop/log.h"
#include "platform/loop/time.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/services/services.h"

namespace lt {

void Nuclear::Operations(OperationList& ops) { ops("St", [this] { St(); }); }

void Nuclear::St() { StartSequence(Blast()); }

Sequence Nuclear::Blast() {
    lg->Object().SetActive(true);
    Svet = true;
    sled->Play();
    bum1->Play();
    bumpolos->Play();
    bum2->Play();
    co_await Wait(time1);

    smok1->Play();
    // Waits only the remainder: with time1 1 and time2 3, smoke starts at 1 second and the
    // material changes at 3.
    co_await Wait(time2 - time1);

    Svc().log->Line("Smena");
    // Must precede the assignment below, which overwrites the old name.
    m_Material = MaterialDef::Find(Object().GetScene(), psr->material);
    psr->material = mt->name;
    // A wait of zero or less ends at the next frame, so the steps keep their order.
    co_await Wait(time3 - (time2 + time1));

    bum2->gravityModifier = kRisingGravity;
    co_await Wait(kLastWait);

    died->Play();
}

void Nuclear::OnFixedUpdate() {
    if (Svet) lg->intensity -= lgS * Svc().time->delta;
}

}  // namespace lt

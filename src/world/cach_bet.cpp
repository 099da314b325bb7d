/*
 * Checks the flashlight's charge on each stay call for the hero, and copies the marker's pose to
 * the part while it is low.
 */
#include "world/cach_bet.h"

#include "equipment/inventure.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "world/tagged.h"

namespace lt {

void CachBet::OnTriggerStay(Collider& other) {
    if (!Tagged(other, "Player")) return;
    Inventure* equipment = other.Object().GetComponent<Inventure>();
    // A collider without its own Inventure is looked up through the body it is attached to.
    if (!equipment)
        if (RigidBody* body = other.AttachedBody()) equipment = body->Object().GetComponent<Inventure>();
    // A charge of exactly 15 still counts as low.
    if (!equipment || equipment->Betere > kLowCharge) return;
    Transform& part = thr->transform;
    part.SetRotation(mast->transform.Rotation());
    part.SetPosition(mast->transform.Position());
}

}  // namespace lt

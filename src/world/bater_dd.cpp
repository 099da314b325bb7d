/*
 * Switches the hero's charging flag and the prop's physics together as he enters and leaves the
 * trigger. Both handlers first ask HeroEquipment whether the collider is his, and do nothing if it
 * yields no Inventure.
 */
#include "world/bater_dd.h"

#include "equipment/inventure.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "presentation/event_sounds.h"

namespace lt {

Inventure* BaterDD::HeroEquipment(Collider& other) {
    GameObject& o = other.Object();
    if (o.tag != "Player") return nullptr;
    if (Inventure* inv = o.GetComponent<Inventure>()) return inv;
    // A collider on a child of the hero's body.
    RigidBody* body = other.AttachedBody();
    return body ? body->Object().GetComponent<Inventure>() : nullptr;
}

void BaterDD::OnTriggerEnter(Collider& other) {
    Inventure* inv = HeroEquipment(other);
    if (!inv) return;
    // The cue plays only when charging was off, so another of his colliders entering does not
    // repeat it.
    if (!inv->PlBeter) PlayCue(Svc(), Cue::Charging);
    inv->PlBeter = true;
    // Without gravity and kinematic, the prop stays at the pose set once below.
    rb->useGravity = false;
    rb->isKinematic = true;
    Transform& prop = tr->transform;
    prop.SetPosition(po->transform.Position());
    prop.SetRotation(po->transform.Rotation());
}

void BaterDD::OnTriggerLeave(Collider& other) {
    Inventure* inv = HeroEquipment(other);
    if (!inv) return;
    inv->PlBeter = false;
    rb->useGravity = true;
    rb->isKinematic = false;
}

}  // namespace lt

#include "world/small_rocket.h"

#include "platform/loop/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"

namespace lt {

void SmallRocket::Operations(OperationList& ops) { ops("Staaart", [this] { Staaart(); }); }

void SmallRocket::OnStart() { rg = Object().GetComponent<RigidBody>(); }

void SmallRocket::OnTriggerEnter(Collider& other) {
    if (burst_) return;  // already gone for the rest of the game
    const std::string& name = other.Object().name;
    if (name == "Bum-6.5") Staaart();
    if (name == "Fire") Staaart();
    if (BurstsOnContact()) Explode();
}

void SmallRocket::OnFixedUpdate() {
    if (!b || burst_) return;
    hv->SetActive(true);
    rg->AddVelocity(Trans().Up() * speed);
    life -= Svc().time->delta * speedLife;
    if (life < 0) Explode();
}

void SmallRocket::Explode() {
    // The blast keeps the template's own rotation, whatever way the rocket faced.
    Scene& scene = Object().GetScene();
    const GameObject& blast = *salt;
    scene.Instantiate(blast, Trans().Position(), blast.transform.Rotation());
    burst_ = true;
    scene.Remove(Object());
}

}  // namespace lt

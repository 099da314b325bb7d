/*
 * Each frame advances the reload, follows the hero if he is far, then tests sight and range for a
 * shot, and last checks the ground below.
 */
#include "world/nlo.h"

#include "platform/loop/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_queries.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"

namespace lt {

void Nlo::OnStart() { Player = Object().GetScene().FindWithTag("Player"); }

bool Nlo::SeesHero(Vec3 from, Vec3 to) const {
    const auto hit = Svc().physics->Linecast(from, to);
    if (!hit) return false;
    if (hit->object == Player.Get()) return true;
    // A hit on a child collider still counts when its body belongs to the hero.
    RigidBody* body = hit->collider ? hit->collider->AttachedBody() : nullptr;
    return body && &body->Object() == Player.Get();
}

void Nlo::OnUpdate() {
    const float dt = Svc().time->delta;
    Transform& self = Trans();
    // Runs slightly past 0 because firing needs a value strictly below it.
    if (reset > kReloaded) reset -= dt * rSpeed;
    const Vec3 hero = Player->transform.Position();
    dist = Distance(hero, self.Position());
    // At dt 0.02 this covers a fifth of the gap. dist keeps its value from before the move, so a
    // following frame does not fire.
    if (dist > kFarthest) self.SetPosition(Lerp(self.Position(), hero, dt * kFollowRate));

    if (SeesHero(self.Position(), hero) && dist > kNearest && dist < kFarthest) {
        self.LookAt(hero);
        if (reset < 0) {
            Object().GetScene().Instantiate(*Racet, self.Position(), tr->transform.Rotation());
            reset = kReload;
        }
    }

    const auto ground = Svc().physics->Raycast(self.Position(), -Vec3::Up());
    if (ground && ground->distance < kHoverHeight)
        if (RigidBody* body = Object().GetComponent<RigidBody>()) body->AddVelocity(Vec3::Up() * spl);
}

}  // namespace lt

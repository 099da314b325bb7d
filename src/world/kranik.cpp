/*
 * Turns trigger entries into creature releases. While Deact is set, a "Player" entry with b false
 * rolls for a set of creatures. Place moves each one while it is still hidden, LetGo hands its
 * body to physics, and only then is it shown. A "Tarakan" entry with Bet2 false rolls separately.
 * Both rolls share R.
 */
#include "world/kranik.h"

#include "platform/loop/random.h"
#include "platform/physics/rigid_body.h"
#include "platform/services/services.h"
#include "world/tagged.h"

namespace lt {

void Kranik::Place(GameObject& creature, float shiftX) {
    Random& random = *Svc().random;
    const Vec3 centre = tr->transform.Position();
    const float x = centre.x + random.Range(-Dist, Dist);
    const float z = centre.z + random.Range(-Dist, Dist);
    // shiftX is added after the random draw, so a shifted creature can land up to that much
    // outside the square.
    creature.transform.SetPosition({x + shiftX, centre.y, z});
    const int yaw = random.Range(-180, 180);
    creature.transform.SetEulerAngles({0, static_cast<float>(yaw), 0});
}

void Kranik::LetGo(RigidBody& body) {
    body.SetKinematic(false);
    body.SetUseGravity(true);
}

void Kranik::OnTriggerEnter(Collider& other) {
    if (!Deact) return;
    Random& random = *Svc().random;
    if (Tagged(other, "Player") && !b) {
        // Integer rolls run 0..99: 66 in 100 give one cockroach, 25 both, 9 the mouse.
        R = random.Range(0, 100);
        if (R <= kOneUpTo) {
            Place(*tarak, 0);
            LetGo(*trr1);
            tarak->SetActive(true);
        } else if (R <= kTwoUpTo) {
            Place(*tarak, 0);
            Place(*tarak2, kSecondShift);
            LetGo(*trr1);
            LetGo(*trr2);
            tarak->SetActive(true);
            tarak2->SetActive(true);
        } else {
            Place(*tarak, 0);
            Place(*mouse, 0);
            LetGo(*trr1);
            LetGo(*mss);
            mouse->SetActive(true);
            tarak->SetActive(true);
        }
    }
    if (Tagged(other, "Tarakan") && !Bet2) {
        R = random.Range(0, 100);
        // Moved even while it is still hidden; it is neither let go nor shown here.
        if (R <= kMoveSecondUpTo) Place(*tarak2, kSecondShift);
    }
}

}  // namespace lt

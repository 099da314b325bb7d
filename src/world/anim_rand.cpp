/*
 * Sets the animator's "Defolt" parameter once, at start, from the random service.
 */
#include "world/anim_rand.h"

#include "platform/loop/random.h"
#include "platform/render/animator.h"
#include "platform/services/services.h"

namespace lt {

void AnimRand::OnStart() { an->SetFloat("Defolt", Svc().random->Range(0.0f, 1.0f)); }

}  // namespace lt

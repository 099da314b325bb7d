#include "world/screm_dark.h"

#include "platform/loop/random.h"
#include "platform/services/services.h"

namespace lt {

void ScremDark::Operations(OperationList& ops) { ops("SetScrim", [this] { SetScrim(); }); }

void ScremDark::SetScrim() {
    scr->SetActive(true);
    Random& random = *Svc().random;
    // Quadrants 0..3: +x+z, -x+z, +x-z, -x-z; never on an axis.
    const int k = random.Range(0, 4);
    const float r1 = random.Range(min, max);
    const float r2 = random.Range(min, max);
    const float sx = (k == 0 || k == 2) ? 1.0f : -1.0f;
    const float sz = (k == 0 || k == 1) ? 1.0f : -1.0f;
    const Vec3 hero = pl->transform.Position();
    scr->transform.SetPosition({hero.x + sx * (dist + r1), hero.y, hero.z + sz * (dist + r2)});
}

void ScremDark::OnFixedUpdate() {
    // Runs whether the figure is shown or not.
    const float d = Distance(pl->transform.Position(), scr->transform.Position());
    if (d < vanish || d > vanish2) scr->SetActive(false);
}

}  // namespace lt

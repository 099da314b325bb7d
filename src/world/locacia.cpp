#include "world/locacia.h"

#include "platform/scene/scene.h"

namespace lt {

namespace {
float HeightOf(GameObject& o) { return o.transform.Position().y; }
void Raise(GameObject& o, float by) { o.transform.SetPosition(o.transform.Position() + Vec3{0, by, 0}); }
}  // namespace

Locacia* Locacia::Find(const Scene& scene) {
    GameObject* o = scene.FindWithTag("Respawn");
    return o ? o->GetComponent<Locacia>() : nullptr;
}

void Locacia::OnFixedUpdate() {
    if (!podt) return;
    // Heights are read afresh before every test, so a piece moves at most one stack a step.
    auto p = [this] { return HeightOf(*player); };
    for (std::size_t i = 0; i < 4; ++i) {
        GameObject& piece = *Lest[i];
        if (p() > HeightOf(piece) - kHalf) Raise(piece, kStack);
        if (p() < HeightOf(piece) - kHalf) Raise(piece, -kStack);
    }
    GameObject& cap = *Lest[4];
    if (p() > HeightOf(cap) - kHalf) Raise(cap, kCapStep);
    if (p() < HeightOf(cap) - kCapTop) Raise(cap, -kCapStep);
}

}  // namespace lt

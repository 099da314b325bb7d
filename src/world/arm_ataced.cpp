#include "world/arm_ataced.h"

#include "platform/loop/log.h"
#include "platform/services/services.h"
#include "world/eda_tarakan.h"

namespace lt {

void ArmAtaced::OnStart() { StartSequence(Watch()); }

void ArmAtaced::AddInMass(GameObject& tra) {
    tr.Resize(tr.Size() + 1);
    tr.items.back() = &tra;
}

Sequence ArmAtaced::Watch() {
    for (;;) {
        co_await Wait(kEvery);
        Walk();
    }
}

void ArmAtaced::Walk() {
    Transform& watched = th->transform;
    // A removal shifts the later entries down; the one moved into place waits for the next walk.
    for (std::size_t i = 0; i < tr.items.size(); ++i) {
        GameObject* entry = tr.items[i].Get();
        if (!entry) {  // a thing removed from the level: nothing to watch any more
            tr.items.erase(tr.items.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Mas = entry;
        bool dropped = false;
        if (Distance(entry->transform.Position(), watched.Position()) > maxDist) {
            Svc().log->Line("Daleco");
            dropped = true;
        } else if (Distance(entry->transform.Position(), watched.Position()) < minDist) {
            watched.Rotate({kFlinch, 0, 0});
            Svc().log->Line("Ataced");
            if (EdaTarakan* eater = entry->GetComponent<EdaTarakan>()) eater->Died();
            dropped = true;
        }
        if (dropped) tr.items.erase(tr.items.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace lt

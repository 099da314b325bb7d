/*
 * Trigger events record in b whether a collider tagged Player is inside and switch both renderers
 * together, while On and Off pass through only when b is set. Entering shows the wire again even
 * after an earlier Off.
 */
#include "world/otob_el.h"

#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "world/tagged.h"

namespace lt {

void OtobEl::Operations(OperationList& ops) {
    ops("On", [this] { On(); });
    ops("Off", [this] { Off(); });
}

void OtobEl::Show(bool shown) {
    elect->enabled = shown;
    lnr->enabled = shown;
}

void OtobEl::OnUpdate() { prvd->transform.SetPosition(fn->transform.Position()); }

void OtobEl::OnTriggerEnter(Collider& other) {
    if (!Tagged(other, "Player")) return;
    b = true;
    Show(true);
}

void OtobEl::OnTriggerLeave(Collider& other) {
    if (!Tagged(other, "Player")) return;
    // Cleared so that a later On cannot light the wire with nobody near.
    b = false;
    Show(false);
}

void OtobEl::On() {
    if (b) Show(true);
}

void OtobEl::Off() {
    if (b) Show(false);
}

}  // namespace lt

#include "platform/ui/button.h"

#include "platform/audio/audio.h"
#include "platform/scene/object.h"
#include "platform/services/services.h"
#include "platform/ui/canvas.h"

namespace lt {

namespace {

// The click of the nearest canvas above that names one.
void PlayClick(GameObject& button, Audio& audio) {
    for (Transform* t = &button.transform; t; t = t->Parent()) {
        const Canvas* canvas = t->Object().GetComponent<Canvas>();
        if (canvas && !canvas->clickSound.empty()) {
            audio.PlayOneShot(canvas->clickSound, canvas->clickVolume);
            return;
        }
    }
}

}  // namespace

bool Button::Click() {
    if (!Usable()) return false;
    // Heard first: a click that leaves the level still sounds.
    PlayClick(Object(), *Svc().audio);
    Fire(clicked);
    wiring::Run(*this, "onClick", onClick);
    return true;
}

void Button::OnPointerUp(const PointerEvent& e, bool over) {
    bool wasPressed = pressed_;
    Selectable::OnPointerUp(e, over);
    if (wasPressed && over) Click();
}

}  // namespace lt

/*
 * Hooks the two wired call lists to the pointer events of the bar on the same object, a Scrollbar
 * winning over a Slider. The lists are read when an event fires, not when the listener is added.
 */
#include "menus/bar_hold.h"

#include "platform/loop/log.h"
#include "platform/services/services.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"

namespace lt {

void BarHold::OnCreate() {
    auto down = [this] { wiring::Run(*this, "onPointerDown", onPointerDown); };
    auto up = [this] { wiring::Run(*this, "onPointerUp", onPointerUp); };
    if (auto* bar = Object().GetComponent<Scrollbar>()) {
        bar->pointerDown.AddListener(down);
        bar->pointerUp.AddListener(up);
    } else if (auto* slider = Object().GetComponent<Slider>()) {
        slider->pointerDown.AddListener(down);
        slider->pointerUp.AddListener(up);
    } else {
        // Only reported: the component stays, but no listener runs its calls.
        Svc().diag->Line("BarHold \"" + Object().Path() + "\": the object has no Scrollbar or Slider to listen to");
    }
}

}  // namespace lt

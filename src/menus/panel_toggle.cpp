/*
 * Binds the operation names that controls call to the inline methods.
 */
#include "menus/panel_toggle.h"

namespace lt {

void PanelToggle::Operations(OperationList& ops) {
    ops("Show", [this] { Show(); });
    ops("Hide", [this] { Hide(); });
    ops("Flip", [this] { Flip(); });
}

}  // namespace lt

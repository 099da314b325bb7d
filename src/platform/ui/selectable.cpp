/*
 * Runs a control's listener through its scene's Invoke, naming the control.
 */
#include "platform/ui/selectable.h"

#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace lt {

void Selectable::Guard(const std::function<void()>& fn) { Object().GetScene().Invoke(*this, fn); }

}  // namespace lt

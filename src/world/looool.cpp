#include "world/looool.h"

#include "platform/scene/scene.h"

namespace lt {

LT_REGISTER_COMPONENT(Looool)

void Looool::OnStart() {
    th = &Object();
    tr = Object().GetScene().FindWithTag("Player");
}

}  // namespace lt

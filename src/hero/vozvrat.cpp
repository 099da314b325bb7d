#include "hero/vozvrat.h"

namespace lt {

LT_REGISTER_COMPONENT(Vozvrat)

void Vozvrat::OnUpdate() {
    if (Trans().Position().y < kBottom) Trans().SetPosition(v3);
}

}  // namespace lt

#pragma once
// Components that exist only for a test register themselves where they are declared, so a
// test level file can name them; the game's own go through their subsystem's function.
#include "platform/scene/registry.h"

#define LT_TEST_COMPONENT(Type) \
    [[maybe_unused]] static const bool ltTestComponent_##Type = (::lt::ComponentRegistry::Instance().Add<Type>(), true);

#pragma once
// What the hand equipment calls in components that sit above it in the module order. Each
// is the part of one component that equipment reaches; the component derives from it, so
// a link to it is a link to that component, and a renamed operation fails to compile.
#include "platform/scene/component.h"

namespace lt {

// GameOver (hero/game_over.h): told when the health Heals runs out.
class DeathHandlerBase : public Component {
public:
    static constexpr const char* kTypeName = "GameOver";
    virtual void Deeed() = 0;
};

// ScremDark (world/screm_dark.h): the darkness scare, set off when the battery runs empty.
class DarknessScareBase : public Component {
public:
    static constexpr const char* kTypeName = "ScremDark";
    virtual void SetScrim() = 0;
};

}  // namespace lt

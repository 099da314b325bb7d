#pragma once
// What the hero's components reach in world components, which sit above the hero in the
// module order. Each is the part of one world component that the hero touches; that
// component derives from it, so GetComponent finds it, and a renamed flag or operation
// fails to compile.
#include "platform/scene/component.h"

namespace lt {

// ScrimerVU: the look-triggered scare, armed while the head lamp burns (its flag `b`).
class LookScareBase : public Component {
public:
    static constexpr const char* kTypeName = "ScrimerVU";
    virtual void Arm(bool armed) = 0;
};

// SceneDeffLine: the level script; its final sequence starts when the pick-up ray meets
// the object "Vzz" (its flag `VzzAct`).
class LevelScriptBase : public Component {
public:
    static constexpr const char* kTypeName = "SceneDeffLine";
    virtual void StartVzz() = 0;
};

// ByyybYY: the Boo; the death handler calms every Boo after a hit and a second chance
// (its `b` and `Timer` cleared).
class BooBase : public Component {
public:
    static constexpr const char* kTypeName = "ByyybYY";
    virtual void Calm() = 0;
};

}  // namespace lt

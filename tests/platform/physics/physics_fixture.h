#pragma once
// A headless engine with a physics world, one fixed step per 1/60 s frame, levels given
// as JSON text, and a component that records the trigger callbacks it receives.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/level/level_loader.h"
#include "platform/loop/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/registry.h"

namespace lt::test {

// Logs "<object> enter|stay|leave <other object>" and counts each kind.
class TriggerRecorder : public Component {
public:
    LT_COMPONENT_TYPE(TriggerRecorder)
    int enters = 0, stays = 0, leaves = 0;
    void OnTriggerEnter(Collider& other) override { ++enters; Say("enter", other); }
    void OnTriggerStay(Collider& other) override { ++stays; Say("stay", other); }
    void OnTriggerLeave(Collider& other) override { ++leaves; Say("leave", other); }
    void Say(const char* what, Collider& other);
};

struct PhysicsHarness {
    static constexpr float kDt = 1.0f / 60;
    PhysicsWorld physics;  // declared first: the engine, which drives it, goes first
    std::unique_ptr<Engine> engine;

    PhysicsHarness();
    void Load(const std::string& objectsJson);
    GameObject& Find(const std::string& path);
    template <class T>
    T& Get(const std::string& path) {
        T* t = Find(path).GetComponent<T>();
        if (!t) throw std::runtime_error(path + " has no " + T::kTypeName);
        return *t;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(kDt);
    }
    float Y(const std::string& path) { return Find(path).transform.Position().y; }
    const std::vector<std::string>& Lines() { return engine->log.Lines(); }
};

struct PhysicsTest : ::testing::Test, PhysicsHarness {};

}  // namespace lt::test

#pragma once
// A service that the loop drives at fixed points of the frame (physics, UI, drawing,
// sound). Modules are called in the order they were added.

namespace lt {

class Scene;

class EngineModule {
public:
    virtual ~EngineModule() = default;
    // A level has been loaded and its components created.
    virtual void OnLevelLoaded(Scene&) {}
    // The level is about to go: its components have been told; drop every reference into it.
    virtual void OnLevelUnloading(Scene&) {}
    // Inside each fixed step, after the fixed-step callbacks: the physics step and the
    // trigger callbacks collected from it.
    virtual void FixedStep(Scene&, float /*dt*/) {}
    // Before the every-frame callbacks: pointer and touch handling, button events.
    virtual void BeforeUpdate(Scene&) {}
    // After the late callbacks.
    virtual void Draw(Scene&) {}
    // After removals, before the store commits.
    virtual void EndFrame(Scene&) {}
};

}  // namespace lt

#pragma once
// A headless engine with a headless renderer and recording audio in its services, and a
// scene that is built in code and then started.
#include <memory>

#include "engine_fixture.h"
#include "platform/audio/audio.h"
#include "platform/render/renderer.h"

namespace lt::test {

struct RenderWorld {
    std::unique_ptr<Engine> engine = MakeEngine(7);
    Renderer renderer{nullptr};
    Audio audio{true, &engine->diag};  // headless
    std::unique_ptr<Scene> building;

    RenderWorld() {
        engine->services.renderer = &renderer;
        engine->services.audio = &audio;
        engine->AddModule(renderer);
        engine->AddModule(audio);
        building = engine->NewScene();
    }
    // The level goes first: its components still talk to the audio and the renderer.
    ~RenderWorld() { engine.reset(); }
    GameObject& Add(const std::string& name, GameObject* parent = nullptr) { return building->CreateObject(name, parent); }
    Scene& Start() {
        engine->SetScene(std::move(building));
        return engine->GetScene();
    }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine->Frame(dt);
    }
};

}  // namespace lt::test

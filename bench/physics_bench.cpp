// One fixed physics step of a level-sized scene: dynamic boxes resting on a floor, static
// trigger volumes among them, and ray casts between steps.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/loop/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"

namespace lt {
namespace {

constexpr float kDt = 1.0f / 60;

// Owns the physics world and the engine that steps it. `physics` is declared before `engine`, so
// it is destroyed after it, and the raw pointers held in the engine's services stay valid while
// the engine goes down.
struct Bench {
    PhysicsWorld physics;
    std::unique_ptr<Engine> engine;
    std::uint32_t seed = 12345;
    float extent = 0;  // the floor's side

    // A linear congruential generator that relies on unsigned 32-bit wrap-around. Dropping the low
    // 8 bits leaves 24, which a float holds exactly, so the largest result is 16777215 / 16777216
    // and 1 is never reached.
    float Next() {  // 0..1, the same every run
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 16777216.0f;
    }

    explicit Bench(int boxes) {
        EngineDef def;
        def.echoLog = false;
        engine = std::make_unique<Engine>(std::move(def));
        engine->services.physics = &physics;
        engine->services.physicsWorld = &physics;
        engine->AddModule(physics);
        auto scene = engine->NewScene();
        // Finds the smallest square grid that holds the boxes: for 200 the side is 15, as 14 * 14
        // = 196 is too few, and the floor's side becomes 15 * 1.5 + 4 = 26.5.
        int side = 1;
        while (side * side < boxes) ++side;
        extent = side * 1.5f + 4;
        GameObject& floor = scene->CreateObject("Floor");
        // The collider is one unit thick, so a centre at -0.5 puts the floor's top face at y = 0.
        floor.transform.SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().size = {extent, 1, extent};
        for (int i = 0; i < boxes; ++i) {
            GameObject& box = scene->CreateObject("Box");
            // Both divisions are integer ones. With a side of 15 the columns run from -7 to 7, so
            // x stays within -10.5 to 10.5, inside the floor's half side of 13.25. The random part
            // of the height makes the boxes land at different moments.
            box.transform.SetPosition({(i % side - side / 2) * 1.5f, 0.6f + Next() * 0.5f, (i / side - side / 2) * 1.5f});
            box.transform.SetEulerAngles({0, Next() * 90, 0});
            box.AddComponent<BoxCollider>();
            box.AddComponent<RigidBody>();
        }
        for (int i = 0; i < 50; ++i) {
            GameObject& zone = scene->CreateObject("Zone");
            // Centred at y = 1 and 2 high, a zone spans 0 to 2, the layer where the boxes rest.
            // Braced initialisers are evaluated left to right, so the draws for x and z keep their
            // order.
            zone.transform.SetPosition({(Next() - 0.5f) * side * 1.5f, 1, (Next() - 0.5f) * side * 1.5f});
            BoxCollider& c = zone.AddComponent<BoxCollider>();
            c.size = {3, 2, 3};
            c.isTrigger = true;
        }
        engine->SetScene(std::move(scene));
        // 120 frames are two simulated seconds. They run in the constructor, before a benchmark's
        // timed loop begins.
        for (int i = 0; i < 120; ++i) engine->Frame(kDt);  // settle on the floor
    }

    // Rays start at height 10 above a random point of the floor and reach down to -10, past its
    // top face. The seed carries on from call to call, so each batch differs, and the hit count
    // gives the caller a result to keep alive.
    int Rays(int count) {
        float half = extent * 0.5f;
        int hits = 0;
        for (int i = 0; i < count; ++i) {
            Vec3 from{(Next() - 0.5f) * 2 * half, 10, (Next() - 0.5f) * 2 * half};
            if (physics.Raycast(from, {0, -1, 0}, 20)) ++hits;
        }
        return hits;
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    Bench bench(static_cast<int>(state.range(0)));
    Scene& scene = bench.engine->GetScene();
    for (auto _ : state) {
        // Calls the module directly instead of Engine::Frame, so the loop's own overhead stays
        // out. The 100 rays below are inside the timed part; BM_PhysicsRays gives their share.
        bench.physics.FixedStep(scene, kDt);
        benchmark::DoNotOptimize(bench.Rays(100));
    }
    state.counters["triggerPairs"] = static_cast<double>(bench.physics.TriggerPairCount());
}
BENCHMARK(BM_PhysicsStep)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The rays alone, 100 of them between two steps.
void BM_PhysicsRays(benchmark::State& state) {
    Bench bench(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(bench.Rays(100));
}
BENCHMARK(BM_PhysicsRays)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lt

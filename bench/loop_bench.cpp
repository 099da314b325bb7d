// Loop overhead: 1,000 objects with 5,000 components that do almost nothing, per frame.
#include <benchmark/benchmark.h>

#include "platform/loop/engine.h"
#include "platform/scene/registry.h"

namespace lt {
namespace {

// Both the per-frame and the fixed-step hook are overridden with a bare increment, so the measured
// time is the engine's own walk and dispatch, not work done inside components.
class Ticker : public Component {
public:
    LT_COMPONENT_TYPE(Ticker)
    int updates = 0, steps = 0;
    void OnUpdate() override { ++updates; }
    void OnFixedUpdate() override { ++steps; }
};

void BM_LoopFrame(benchmark::State& state) {
    EngineDef def;
    def.echoLog = false;
    Engine engine(std::move(def));
    auto scene = engine.NewScene();
    const int objects = static_cast<int>(state.range(0));
    for (int i = 0; i < objects; ++i) {
        // Shallow trees, as levels are: a root with four children.
        GameObject* parent = i % 5 == 0 ? nullptr : scene->Objects()[static_cast<std::size_t>(i - i % 5)].get();
        // For i = 7 the parent is the object at index 7 - 2 = 5, so object 5 is a root and 6 to 9
        // are its children. This needs index i of Objects() to be the i-th object created here.
        GameObject& o = scene->CreateObject("o" + std::to_string(i), parent);
        for (int k = 0; k < 5; ++k) o.AddComponent<Ticker>();
    }
    engine.SetScene(std::move(scene));
    for (auto _ : state) engine.Frame(1.0f / 60);
    state.counters["components"] = objects * 5.0;
    // Inverted rate: elapsed time divided by iterations times components, in seconds with an SI
    // prefix. At 1,000 objects a 100 microsecond frame reads as 20n.
    state.counters["ns_per_component"] =
        benchmark::Counter(objects * 5.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoopFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lt

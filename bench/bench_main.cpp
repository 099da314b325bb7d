// The benchmarks' entry: the game's components are registered as in the game.
#include <benchmark/benchmark.h>

#include "app/components.h"
#include "platform/scene/registry.h"

int main(int argc, char** argv) {
    lt::RegisterGameComponents(lt::ComponentRegistry::Instance());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Firing one signal to many subscribers.
#include <benchmark/benchmark.h>

#include "platform/di/signal_bus.h"

namespace {

struct ScoreChanged {
    int score = 0;
};

void BM_FireSignal(benchmark::State& state) {
    platform::SignalBus bus;
    bus.DeclareSignal<ScoreChanged>();
    long sum = 0;
    for (int i = 0; i < state.range(0); ++i)
        bus.Subscribe<ScoreChanged>([&sum](const ScoreChanged& s) { sum += s.score; });
    int score = 0;
    for (auto _ : state) {
        bus.Fire(ScoreChanged{++score});
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FireSignal)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

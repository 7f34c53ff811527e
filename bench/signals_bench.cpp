// Raising one signal to many subscribers: the scene's signal bus and a plain signal.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/signal.h"
#include "platform/di/signal_bus.h"

namespace {

struct ScoreChanged {
    int score = 0;
};

// Each of the range(0) subscribers adds the fired score to one shared sum. With 100 subscribers,
// firing a score of 5 adds 500. The score changes on every pass, so the sum cannot become a
// constant.
void BM_FireSignal(benchmark::State& state) {
    platform::SignalBus bus;
    bus.DeclareSignal<ScoreChanged>();
    std::vector<platform::Connection> connections;
    long sum = 0;
    for (int i = 0; i < state.range(0); ++i)
        connections.push_back(
            bus.Subscribe<ScoreChanged>([&sum](const ScoreChanged& s) { sum += s.score; }));
    int score = 0;
    for (auto _ : state) {
        bus.Fire(ScoreChanged{++score});
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FireSignal)->Arg(100)->Unit(benchmark::kMicrosecond);

// Does the same work as BM_FireSignal without the bus or the struct, so the difference between the
// two times is what the bus adds.
void BM_EmitSignal(benchmark::State& state) {
    platform::Signal<int> signal;
    std::vector<platform::Connection> connections;
    long sum = 0;
    for (int i = 0; i < state.range(0); ++i)
        connections.push_back(signal.GetSink().Connect([&sum](int v) { sum += v; }));
    int score = 0;
    for (auto _ : state) {
        signal.Emit(++score);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_EmitSignal)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

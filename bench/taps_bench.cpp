// Reading a long taps file (--taps): parsing it and scheduling every tap, for a script of
// 400,000 lines, shuffled frames included so the schedule has to sort.
#include <fstream>
#include <string>

#include "bench/bench_support.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"

namespace {

void BM_LoadTapScript(benchmark::State& state) {
    bench::TempFolder folder;
    const std::string path = folder.path + "/taps.txt";
    {
        std::ofstream out(path);
        const long lines = state.range(0);
        for (long i = 0; i < lines; ++i) {
            // Mostly in order, with every eighth line far ahead of its neighbours.
            const long frame = i % 8 == 0 ? (i * 7919) % lines : i;
            out << frame << ' ' << (i * 37) % 1080 << ' ' << (i * 53) % 1920 << '\n';
        }
    }
    platform::Log::SetConsoleEnabled(false);
    for (auto _ : state) {
        platform::WorldConfig cfg;
        cfg.dataPath = folder.path;
        platform::World world(cfg);
        auto& input = world.Service<platform::InputSystem>();
        bool ok = input.LoadTapScript(path);
        benchmark::DoNotOptimize(ok);
        if (!ok || input.PendingTapCount() != static_cast<std::size_t>(state.range(0)))
            state.SkipWithError("the taps file was not read whole");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadTapScript)->Arg(400000)->Unit(benchmark::kMillisecond);

}  // namespace

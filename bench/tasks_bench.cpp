// Resuming many waiting tasks in one scheduler tick.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/async/tasks.h"
#include "platform/core/clock.h"
#include "platform/core/world.h"

namespace {

using platform::Task;
using platform::Tasks;

// Both pointers must stay valid until the coroutine ends. The flag is read only at the top of the
// loop, so after it is set a waiting task needs one more resume to finish.
Task<void> WaitEveryFrame(const bool* stop, long* resumes) {
    while (!*stop) {
        co_await Tasks::NextFrame();
        ++*resumes;
    }
}

void BM_ResumeWaitingTasks(benchmark::State& state) {
    auto clock = std::make_shared<platform::ManualClock>();
    platform::WorldConfig config;
    config.monotonic = clock;
    config.wall = clock;
    platform::World world(config);
    bool stop = false;
    long resumes = 0;
    std::vector<Task<void>> tasks;
    const int count = static_cast<int>(state.range(0));
    tasks.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        tasks.push_back(WaitEveryFrame(&stop, &resumes));
    world.Step(1.0f / 60.0f);  // warm the wait lists
    for (auto _ : state)
        world.Step(1.0f / 60.0f);
    // The warming step also resumed the tasks, hence the + 1. With 10,000 tasks resumed once a
    // step and 99 timed steps, 1,000,000 / 100 gives 10,000.
    state.counters["resumes/frame"] =
        static_cast<double>(resumes) / static_cast<double>(state.iterations() + 1);
    // One more step lets the coroutines see the flag and leave while the flag and the counter
    // still exist.
    stop = true;
    world.Step(1.0f / 60.0f);
}
BENCHMARK(BM_ResumeWaitingTasks)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The caller passes 1e9 seconds, over 31 years, so no delay ends during a run.
Task<void> WaitLong(double seconds) {
    co_await Tasks::Delay(seconds);
}

// Waits that are not over yet cost a check each, and nothing else.
void BM_TickWithPendingDelays(benchmark::State& state) {
    platform::World world;
    std::vector<Task<void>> tasks;
    for (int i = 0; i < state.range(0); ++i)
        tasks.push_back(WaitLong(1e9));
    for (auto _ : state)
        world.Step(1.0f / 60.0f);
}
BENCHMARK(BM_TickWithPendingDelays)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

// Reading handles to scene objects: the check every Ref makes before it hands out its
// target, over a scene of many objects with some of them destroyed.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/core/world.h"

namespace {

void BM_RefGet(benchmark::State& state) {
    platform::World world;
    std::vector<platform::Ref<platform::GameObject>> refs;
    for (int i = 0; i < state.range(0); ++i)
        refs.emplace_back(platform::GameObject::Create("o"));
    for (std::size_t i = 0; i < refs.size(); i += 4)
        platform::DestroyImmediate(refs[i].Get());
    world.Step(1.0f / 60.0f);
    for (auto _ : state) {
        int live = 0;
        for (const auto& r : refs)
            live += r.Get() != nullptr ? 1 : 0;
        benchmark::DoNotOptimize(live);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RefGet)->Arg(1000);

void BM_RefCopy(benchmark::State& state) {
    platform::World world;
    platform::Ref<platform::GameObject> ref = platform::GameObject::Create("o");
    for (auto _ : state) {
        platform::Ref<platform::GameObject> copy = ref;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_RefCopy);

}  // namespace

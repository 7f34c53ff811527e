// The cost of one frame of the world: empty, and with many updating objects.
#include <benchmark/benchmark.h>

#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace {

// Its update is a single one-degree turn, so the frame cost measured is largely that of reaching
// each object and changing its transform.
class Spinner : public platform::Component {
  public:
    void Update() override { transform()->Rotate(1.0f); }
};

platform::WorldConfig Config() {
    platform::WorldConfig cfg;
    auto clock = std::make_shared<platform::ManualClock>();
    // One manual clock serves as both, so neither follows the system's time.
    cfg.monotonic = clock;
    cfg.wall = clock;
    return cfg;
}

void BM_EmptyWorldFrame(benchmark::State& state) {
    platform::World world(Config());
    for (auto _ : state)
        world.Step(1.0f / 60.0f);
}
BENCHMARK(BM_EmptyWorldFrame);

void BM_ThousandObjectsFrame(benchmark::State& state) {
    platform::World world(Config());
    for (int i = 0; i < 1000; ++i)
        platform::GameObject::Create("o")->AddComponent<Spinner>();
    // Steps once outside the timed loop, so work done only on the new objects' first frame is not
    // measured.
    world.Step(1.0f / 60.0f);
    for (auto _ : state)
        world.Step(1.0f / 60.0f);
}
BENCHMARK(BM_ThousandObjectsFrame);

}  // namespace

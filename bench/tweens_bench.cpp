// The tween phase of one frame with 2,000 running tweens (the budget is a small part of a
// 16.7 ms frame), standalone and nested in sequences, and the cost of making and killing
// them.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace {

using namespace platform;

constexpr int kTweens = 2000;
constexpr Ease kEases[] = {Ease::Linear,  Ease::OutQuad,    Ease::InOutSine,
                           Ease::OutBack, Ease::OutElastic, Ease::OutBounce};

// The clock cannot be reached once this returns, so its time stands still for the whole benchmark
// and only the delta given to Step changes.
WorldConfig Config() {
    WorldConfig cfg;
    auto clock = std::make_shared<ManualClock>();
    cfg.monotonic = clock;
    cfg.wall = clock;
    return cfg;
}

void BM_TweenFrame_2000Transforms(benchmark::State& state) {
    World world(Config());
    Tweens::SetCapacity(kTweens, 10);
    for (int i = 0; i < kTweens; ++i) {
        Transform* t = GameObject::Create("o")->transform();
        // Position tweens last from 1.0 to 1.6 s: i = 9 gives 1.0 + 2 * 0.1 = 1.2 s. As i also
        // picks the ease, each kind of tween gets two of the six, such as Linear and OutBack for
        // positions.
        Tween tw = i % 3 == 0   ? TweenLocalPosition(t, {100, 50, 0}, 1.0f + i % 7 * 0.1f)
                   : i % 3 == 1 ? TweenScale(t, 1.2f, 0.65f)
                                : TweenLocalRotation(t, 360, 2.0f, RotateMode::FastBeyond360);
        // Endless loops keep the tween count constant, however many iterations the benchmark runs.
        tw.SetEase(kEases[i % 6]).SetLoops(-1, LoopType::Yoyo);
    }
    world.Step(1.0f / 60.0f);
    auto& tweens = world.Service<TweenManager>();
    // Calls the tween phase directly, so the rest of the world's step stays out of the time.
    for (auto _ : state)
        tweens.OnTweenTick();
    state.counters["tweens"] = static_cast<double>(tweens.PlayingCount());
}
BENCHMARK(BM_TweenFrame_2000Transforms)->Unit(benchmark::kMicrosecond);

void BM_TweenFrame_2000InSequences(benchmark::State& state) {
    World world(Config());
    Tweens::SetCapacity(kTweens, 200);
    // 200 sequences of ten tweens make the 2,000. Inside a sequence they start 0.05 s apart and
    // last 0.5 s, so they overlap: the last one runs from 0.45 to 0.95 s.
    for (int s = 0; s < kTweens / 10; ++s) {
        Transform* t = GameObject::Create("o")->transform();
        Sequence seq = Tweens::NewSequence();
        for (int i = 0; i < 10; ++i)
            seq.Insert(0.05f * i, TweenLocalPositionX(t, 10.0f * i, 0.5f).SetEase(kEases[i % 6]));
        seq.AppendInterval(0.1f).AppendCallback([] {}).SetLoops(-1);
    }
    world.Step(1.0f / 60.0f);
    auto& tweens = world.Service<TweenManager>();
    for (auto _ : state)
        tweens.OnTweenTick();
    state.counters["sequences"] = static_cast<double>(tweens.PlayingCount());
}
BENCHMARK(BM_TweenFrame_2000InSequences)->Unit(benchmark::kMicrosecond);

// KillAll ends each pass, so the next one starts without tweens left over from it. The timing
// therefore covers making and killing together.
void BM_Make2000TweensAndKillAll(benchmark::State& state) {
    World world(Config());
    Tweens::SetCapacity(kTweens, 10);
    Transform* t = GameObject::Create("o")->transform();
    for (auto _ : state) {
        for (int i = 0; i < kTweens; ++i)
            TweenScale(t, 2.0f, 1.0f).SetId(i);
        benchmark::DoNotOptimize(Tweens::KillAll());
    }
}
BENCHMARK(BM_Make2000TweensAndKillAll)->Unit(benchmark::kMicrosecond);

}  // namespace

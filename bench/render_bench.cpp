// Frame cost of the drawing layer with the software renderer at the 1080 x 1920 design
// size (target: under 8 ms a frame), and the cost of laying out labels that do not
// change (served from the layout cache; target: well under 1 ms for 100 labels).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench/bench_support.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/render_service.h"
#include "platform/render/sdl_software_backend.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_geometry.h"
#include "platform/render/text_layout_cache.h"

namespace {
using namespace platform;

// A world with a design-size software backend, one camera and `sprites` sprites of
// assorted shapes, sizes, turns and colours spread over the screen.
struct SpriteScene : bench::DesignWorld {
    explicit SpriteScene(int sprites) {
        bench::Spread spread;
        bench::SpreadSprites(sprites, spread, true);
    }
    RenderList list;
};

void BM_Build500SpritesList(benchmark::State& state) {
    SpriteScene scene(500);
    auto& service = scene.world->Service<RenderService>();
    for (auto _ : state) {
        service.BuildFrame(scene.list);
        benchmark::DoNotOptimize(scene.list.vertices().data());
    }
    state.counters["triangles"] = static_cast<double>(scene.list.triangleCount());
}
BENCHMARK(BM_Build500SpritesList)->Unit(benchmark::kMillisecond);

void BM_BuildAndDraw500SpritesSoftware1080x1920(benchmark::State& state) {
    SpriteScene scene(500);
    auto& service = scene.world->Service<RenderService>();
    for (auto _ : state) {
        service.BuildFrame(scene.list);
        scene.backend->Submit(scene.list);
    }
    state.counters["batches"] = static_cast<double>(scene.list.commands().size());
}
BENCHMARK(BM_BuildAndDraw500SpritesSoftware1080x1920)->Unit(benchmark::kMillisecond)->UseRealTime();

std::vector<std::vector<TextRun>> Labels() {
    std::vector<std::vector<TextRun>> labels;
    for (int i = 0; i < 100; ++i)
        labels.push_back({{fmt::format("Level {} - {} gems", i + 1, i * 37),
                           i % 3 == 0 ? FontStyle::Bold : FontStyle::Normal, 40.0f + (i % 4) * 8,
                           Color::White(), nullptr}});
    return labels;
}

void BM_CachedLayout100Labels(benchmark::State& state) {
    auto labels = Labels();
    TextLayoutSettings s;
    s.width = 600;
    s.horizontal = HorizontalAlignment::Center;
    auto& cache = TextLayoutCache::Shared();
    for (const auto& l : labels)
        cache.Get(l, s);  // the first frame lays them out
    for (auto _ : state)
        for (const auto& l : labels)
            benchmark::DoNotOptimize(cache.Get(l, s).get());
}
BENCHMARK(BM_CachedLayout100Labels)->Unit(benchmark::kMicrosecond);

void BM_CachedLayoutAndGeometry100Labels(benchmark::State& state) {
    auto labels = Labels();
    TextLayoutSettings s;
    s.width = 600;
    auto& cache = TextLayoutCache::Shared();
    RenderList list;
    for (auto _ : state) {
        list.Clear();
        for (std::size_t i = 0; i < labels.size(); ++i) {
            auto layout = cache.Get(labels[i], s);
            TextGeometry::Append(list, *layout,
                                 Affine2D::Translation({240.0f, 1900.0f - 18.0f * i}));
        }
        benchmark::DoNotOptimize(list.vertices().data());
    }
}
BENCHMARK(BM_CachedLayoutAndGeometry100Labels)->Unit(benchmark::kMicrosecond);

}  // namespace

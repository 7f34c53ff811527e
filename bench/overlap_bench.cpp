// The player's tap test: one point-sized collider against 64 arc targets on the ring,
// each an annular sector outline split into convex pieces. Target: under 20 us.
#include <benchmark/benchmark.h>

#include <array>

#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics2d/annular_sector.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/polygon_collider2d.h"

namespace {

using namespace platform;

WorldConfig Config() {
    WorldConfig cfg;
    auto clock = std::make_shared<ManualClock>();
    cfg.monotonic = clock;
    cfg.wall = clock;
    return cfg;
}

struct Ring {
    std::vector<GameObject*> pivots;
    CircleCollider2D* player = nullptr;
};

Ring BuildRing() {
    Ring ring;
    const Vector3 centre{540, 960, 0};
    for (int i = 0; i < 64; ++i) {
        auto* pivot = GameObject::Create("pivot");
        pivot->transform()->SetPosition(centre);
        pivot->transform()->SetLocalRotation(static_cast<float>(i) * 5.625f);
        auto* arc = GameObject::Create("arc", pivot->transform());
        arc->transform()->SetLocalPosition({0, 400, 0});
        auto* col = arc->AddComponent<PolygonCollider2D>();
        // Arcs of lengths 1 to 5, overlapping their neighbours as crowded rings do.
        float sweep = 12.0f * static_cast<float>(1 + i % 5);
        col->SetPoints(AnnularSector::Outline({0, -400}, 380, 420, 90 - sweep / 2, sweep, 16));
        ring.pivots.push_back(pivot);
    }
    auto* arm = GameObject::Create("arm");
    arm->transform()->SetPosition(centre);
    auto* player = GameObject::Create("player", arm->transform());
    player->transform()->SetLocalPosition({0, 400, 0});
    ring.player = player->AddComponent<CircleCollider2D>();
    ring.player->SetRadius(0);
    return ring;
}

// Targets still: the world shapes stay cached between queries.
void BM_OverlapPointAgainst64Arcs(benchmark::State& state) {
    World world(Config());
    Ring ring = BuildRing();
    std::array<Collider2D*, 10> hits{};
    for (auto _ : state) {
        int n = ring.player->OverlapCollider(hits);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_OverlapPointAgainst64Arcs);

// Every target turns between queries, as during play: every shape is rebuilt.
void BM_OverlapPointAgainst64MovingArcs(benchmark::State& state) {
    World world(Config());
    Ring ring = BuildRing();
    std::array<Collider2D*, 10> hits{};
    for (auto _ : state) {
        for (auto* p : ring.pivots)
            p->transform()->Rotate(0.5f);
        ring.player->transform()->parent()->Rotate(-1.0f);
        int n = ring.player->OverlapCollider(hits);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_OverlapPointAgainst64MovingArcs);

}  // namespace

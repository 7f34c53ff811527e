// Frame cost of the UI over the world with the software renderer at the 1080 x 1920
// design size: 200 UI elements (plain, sliced and filled images, labels with an inline
// sprite, all in layout groups, on a canvas through a camera) on their own and over 500
// sprites (target: under 8 ms a frame together), and UI tap raycasts.
#include <benchmark/benchmark.h>

#include <memory>

#include <fmt/format.h>

#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/render_service.h"
#include "platform/render/sdl_software_backend.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/event_system.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {
using namespace platform;

std::uint32_t gSeed = 12345;
float Next() {
    gSeed = gSeed * 1664525u + 1013904223u;
    return static_cast<float>(gSeed >> 8) / 16777216.0f;
}

// A design-size software backend, a main camera with `sprites` sprites, and a UI camera
// whose canvas holds `uiElements` elements in a grid of cells (each cell a sliced panel
// with a filled bar, an icon and a label: four elements).
struct UiScene {
    UiScene(int sprites, int uiElements) {
        WorldConfig cfg;
        auto clock = std::make_shared<ManualClock>();
        cfg.monotonic = clock;
        cfg.wall = clock;
        world = std::make_unique<World>(cfg);
        backend = SdlSoftwareBackend::Create(1080, 1920);
        world->Service<RenderService>().SetBackend(backend);

        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camGo->transform()->SetPosition({0, 0, -10});
        auto* main = camGo->AddComponent<Camera>();
        main->SetOrthographicSize(9.6f);
        main->SetCullingMask(~(1 << 5));
        GameObject* uiGo = GameObject::Create("UI Camera");
        uiGo->SetTag("UICamera");
        uiGo->transform()->SetPosition({0, 0, -10});
        auto* ui = uiGo->AddComponent<Camera>();
        ui->SetRenderType(CameraRenderType::Overlay);
        ui->SetClearFlags(CameraClearFlags::Nothing);
        ui->SetCullingMask(1 << 5);
        ui->SetOrthographicSize(9.6f);
        main->cameraStack().push_back(ui);

        const char* shapes[] = {"circle", "gem", "key", "star", "arc_30", "rounded_box", "glow", "ticket"};
        for (int i = 0; i < sprites; ++i) {
            GameObject* go = GameObject::Create("s");
            go->transform()->SetPosition({Next() * 10.8f - 5.4f, Next() * 19.2f - 9.6f, 0});
            go->transform()->SetRotation(Next() * 360);
            float s = 0.4f + Next() * 0.6f;
            go->transform()->SetLocalScale({s, s, 1});
            auto* sr = go->AddComponent<SpriteRenderer>();
            sr->SetSprite(SpriteAtlas::Shared().Find(shapes[i % 8]));
            sr->SetColor({Next(), Next(), Next(), 0.8f + Next() * 0.2f});
        }

        GameObject* canvasGo = GameObject::Create("Canvas");
        canvasGo->SetLayer(5);
        RectTransform::Of(canvasGo);
        canvasGo->AddComponent<CanvasScaler>();
        auto* canvas = canvasGo->AddComponent<Canvas>();
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(ui);
        GameObject* grid = GameObject::Create("Grid", canvasGo->transform());
        auto* gridRect = RectTransform::Of(grid);
        gridRect->SetAnchors({0, 0}, {1, 1});
        gridRect->SetSizeDelta({-40, -40});
        auto* layout = grid->AddComponent<GridLayoutGroup>();
        layout->SetCellSize({250, 150});
        layout->SetSpacing({10, 10});
        layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        layout->SetConstraintCount(4);
        for (int i = 0; i < uiElements / 4; ++i) {
            GameObject* cell = GameObject::Create("cell", grid->transform());
            RectTransform::Of(cell);
            auto* panel = cell->AddComponent<Image>();
            panel->SetSprite("rounded_box");
            panel->SetType(Image::Type::Sliced);
            panel->SetColor({0.2f, 0.25f, 0.35f, 0.9f});
            auto child = [&](const char* name, Vector2 pos, Vector2 size) {
                GameObject* go = GameObject::Create(name, cell->transform());
                auto* rt = RectTransform::Of(go);
                rt->SetSizeDelta(size);
                rt->SetAnchoredPosition(pos);
                return go;
            };
            auto* bar = child("bar", {0, -45}, {200, 24})->AddComponent<Image>();
            bar->SetType(Image::Type::Filled);
            bar->SetFillMethod(i % 2 ? FillMethod::Horizontal : FillMethod::Radial360);
            bar->SetFillAmount(Next());
            bar->SetColor({0.3f, 0.8f, 0.4f, 1});
            auto* icon = child("icon", {-80, 20}, {64, 64})->AddComponent<Image>();
            icon->SetSprite(shapes[i % 8]);
            auto* label = child("label", {30, 20}, {150, 60})->AddComponent<Text>();
            label->SetText(fmt::format("<sprite=2> {}", i * 7));
            label->SetFontSize(36);
            label->SetColor({1, 0.9f, 0.3f, 1});
        }
        world->Step(1.0f / 60);  // lays out and caches the labels
    }
    std::unique_ptr<World> world;
    std::shared_ptr<SdlSoftwareBackend> backend;
    RenderList list;
};

void BM_Build200UiElementsList(benchmark::State& state) {
    UiScene scene(0, 200);
    auto& service = scene.world->Service<RenderService>();
    for (auto _ : state) {
        service.BuildFrame(scene.list);
        benchmark::DoNotOptimize(scene.list.vertices().data());
    }
    state.counters["triangles"] = static_cast<double>(scene.list.triangleCount());
}
BENCHMARK(BM_Build200UiElementsList)->Unit(benchmark::kMillisecond);

void BM_BuildAndDraw500SpritesAnd200UiElementsSoftware1080x1920(benchmark::State& state) {
    UiScene scene(500, 200);
    auto& service = scene.world->Service<RenderService>();
    for (auto _ : state) {
        service.BuildFrame(scene.list);
        scene.backend->Submit(scene.list);
    }
    state.counters["batches"] = static_cast<double>(scene.list.commands().size());
    state.counters["canvases"] = service.stats().canvases;
}
BENCHMARK(BM_BuildAndDraw500SpritesAnd200UiElementsSoftware1080x1920)->Unit(benchmark::kMillisecond);

void BM_TapRaycastOver200UiElements(benchmark::State& state) {
    UiScene scene(0, 200);
    auto& events = scene.world->Service<EventSystem>();
    for (auto _ : state) benchmark::DoNotOptimize(events.RaycastTop({540, 960}));
}
BENCHMARK(BM_TapRaycastOver200UiElements)->Unit(benchmark::kMicrosecond);

}  // namespace

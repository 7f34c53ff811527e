// Frame cost of the UI over the world with the software renderer at the 1080 x 1920
// design size: 200 UI elements (plain, sliced and filled images, labels with an inline
// sprite, all in layout groups, on a canvas through a camera) on their own and over 500
// sprites (target: under 8 ms a frame together), and UI tap raycasts.
#include <benchmark/benchmark.h>

#include <memory>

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
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/event_system.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {
using namespace platform;

bench::Spread gSpread;
float Next() {
    return gSpread.Next();
}

// A design-size software backend, a main camera with `sprites` sprites, and a UI camera
// whose canvas holds `uiElements` elements in a grid of cells (each cell a sliced panel
// with a filled bar, an icon and a label: four elements).
struct UiScene : bench::DesignWorld {
    UiScene(int sprites, int uiElements) {
        Camera* main = mainCamera;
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

        bench::SpreadSprites(sprites, gSpread, false);
        const char* shapes[] = {"circle", "gem",         "key",  "star",
                                "arc_30", "rounded_box", "glow", "ticket"};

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
BENCHMARK(BM_BuildAndDraw500SpritesAnd200UiElementsSoftware1080x1920)
    ->Unit(benchmark::kMillisecond);

void BM_TapRaycastOver200UiElements(benchmark::State& state) {
    UiScene scene(0, 200);
    auto& events = scene.world->Service<EventSystem>();
    for (auto _ : state)
        benchmark::DoNotOptimize(events.RaycastTop({540, 960}));
}
BENCHMARK(BM_TapRaycastOver200UiElements)->Unit(benchmark::kMicrosecond);

}  // namespace

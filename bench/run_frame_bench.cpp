// One gameplay frame of a run in play: a full batch of six targets (two standard, four
// breakables), a key and a letter, the arm turning, the combo and the bars; logic, UI
// layout and the render list with the null renderer, and the same frame drawn by the
// software renderer at 1080 x 1920.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_support.h"
#include "game/foundation/player/data_service.h"
#include "game/gameplay/levels/endless_level_configs.h"
#include "game/gameplay/mode_switch/endless_toggle_handler.h"
#include "game/gameplay/run/endless_level_handler.h"
#include "game/gameplay/run/run_view.h"
#include "game/gameplay/targets/target_base.h"
#include "game/gameplay/targets/target_manager.h"
#include "game/gameplay/targets/target_pool_service.h"
#include "platform/core/objects.h"
#include "platform/di/container.h"
#include "platform/di/i_installer.h"
#include "platform/di/project_context.h"
#include "platform/render/null_render_backend.h"
#include "platform/render/render_list.h"

namespace {

// Puts the scene's one EndlessLevelConfigs into the container as a ready instance. RunScene passes
// the same shared object to DataService directly, so both routes work from one set of combo
// settings.
class ConfigsInstaller final : public platform::IInstaller {
  public:
    explicit ConfigsInstaller(std::shared_ptr<game::EndlessLevelConfigs> configs)
        : configs_(std::move(configs)) {}
    void InstallBindings(platform::Container& container) override {
        container.Bind<game::EndlessLevelConfigs>().FromInstance(configs_);
    }

  private:
    std::shared_ptr<game::EndlessLevelConfigs> configs_;
};

// Takes the five values in the order angle, length, type, health, speed and leaves the other
// fields of TargetData at their defaults. Target(120, 2, 1, 2, -50) is a type 1 target at angle
// 120 with length 2, health 2 and speed -50.
game::TargetData Target(float angle, int length, int type, int health, float speed) {
    game::TargetData t;
    t.angle = angle;
    t.length = length;
    t.type = type;
    t.health = health;
    t.speed = speed;
    return t;
}

struct RunScene {
    explicit RunScene(bool software) {
        platform::WorldConfig cfg;
        // One manual clock stands in for both the monotonic and the wall time, so time in the
        // world moves only through Step and a slow frame does not make the next one longer.
        clock = std::make_shared<platform::ManualClock>();
        cfg.monotonic = clock;
        cfg.wall = clock;
        cfg.dataPath = folder.path;
        world = std::make_unique<platform::World>(cfg);
        world->App().screenWidth = 1080;
        world->App().screenHeight = 1920;
        if (software)
            world->Service<platform::RenderService>().SetBackend(
                platform::SdlSoftwareBackend::Create(1080, 1920));
        else
            world->Service<platform::RenderService>().SetBackend(
                std::make_shared<platform::NullRenderBackend>());

        auto configs = std::make_shared<game::EndlessLevelConfigs>();
        configs->data.comboSettings =
            R"({"increaseValue_Normal_PerClick":25,"increaseValue_Fever_PerClick":10,)"
            R"("reduceValue_Normal_PerSecond":5,"reduceValue_Fever_PerSecond":10})";
        // The binding has to be in place before the construction block and before the handler is
        // instantiated, since both come after it in the same world.
        platform::ProjectContext::Instance().AddInstaller(
            std::make_shared<ConfigsInstaller>(configs));
        game::LevelSettings level;
        level.levelTarget = 999;
        // Types 0 and 1 give the two standard and the four breakable targets. The breakables have
        // health 1 to 4, and three of the six targets move (speeds 60, -50 and 70), so one frame
        // covers still and turning targets, both ways round.
        level.batches = {game::BatchData{{Target(0, 3, 0, 0, 0), Target(180, 2, 0, 0, 60),
                                          Target(70, 2, 1, 1, 0), Target(120, 2, 1, 2, -50),
                                          Target(240, 2, 1, 3, 0), Target(300, 2, 1, 4, 70)}}};
        game::DataService::SetLevelSettings({level});

        world->BeginConstruction();
        platform::GameObject* services = platform::GameObject::Create("Services");
        auto* data = services->AddComponent<game::DataService>();
        data->InjectDependencies({{configs}});
        auto* pool =
            platform::GameObject::Create("TargetPool")->AddComponent<game::TargetPoolService>();
        pool->UseDefaultTemplates();
        game::RunView::BuildStage();
        game::RunView::BuildHud();
        world->EndConstruction();
        game::EndlessToggleHandler::SetIsEndless(false);
        platform::GameObject* root = platform::Instantiate(game::RunView::HandlerTemplate());
        handler = root->GetComponent<game::EndlessLevelHandler>();
        Step();
        handler->Initialize(nullptr);
        handler->OnEndlessToggle(game::ThemeSetRequested{false});
        handler->StartLevel();
        // StartLevel has to come first: entries 0 and 1 are used straight away without a size
        // check, so the list must already hold at least two targets.
        const auto& active = handler->Targets()->ActiveTargets();
        active[0]->ShowKey(handler);
        active[1]->ShowLetter('K');
        // Sixty steps of 1/60 s let one second of game time pass, so the timed frames come after
        // the start of the level and not during it.
        for (int i = 0; i < 60; ++i)
            Step();
    }
    // Moves the clock and the world by the same 1/60 s, the clock first, so code that reads the
    // time and code that uses the frame's delta agree within the frame.
    void Step() {
        clock->AdvanceSeconds(1.0 / 60.0);
        world->Step(1.0f / 60.0f);
    }
    // Members are destroyed in reverse order, so the world goes before the clock and the folder it
    // was given. The handler is a plain pointer that the scene does not delete.
    bench::TempFolder folder;
    std::shared_ptr<platform::ManualClock> clock;
    std::unique_ptr<platform::World> world;
    game::EndlessLevelHandler* handler = nullptr;
};

// SkipWithError does not return, but once it has been called the timed loop runs no iterations, so
// a wrong batch gives an error and not a misleading time.
void BM_RunFrameNullRenderer(benchmark::State& state) {
    RunScene scene(false);
    if (scene.handler->Targets()->ActiveTargets().size() != 6)
        state.SkipWithError("the batch is not six targets");
    // The null backend draws nothing, so the frame's render list is built here.
    platform::RenderList list;
    auto& render = scene.world->Service<platform::RenderService>();
    for (auto _ : state) {
        scene.Step();
        render.BuildFrame(list);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_RunFrameNullRenderer)->Unit(benchmark::kMillisecond);

// No BuildFrame call is needed here, because with a drawing backend the world's own step produces
// and draws the frame.
void BM_RunFrameSoftwareRenderer(benchmark::State& state) {
    RunScene scene(true);
    for (auto _ : state)
        scene.Step();
}
BENCHMARK(BM_RunFrameSoftwareRenderer)->Unit(benchmark::kMillisecond);

}  // namespace

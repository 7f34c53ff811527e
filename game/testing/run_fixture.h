// A run in a fresh world for the gameplay tests: the data service and the target pool
// of the main scene, and the run controller from its template with its own container
// (signal bus, combo handler) over the run configuration the test sets.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/foundation/player/data_service.h"
#include "game/gameplay/arm/player_controller.h"
#include "game/gameplay/combo/game_mode_handler.h"
#include "game/gameplay/levels/endless_level_configs.h"
#include "game/gameplay/mode_switch/endless_toggle_handler.h"
#include "game/gameplay/run/endless_level_handler.h"
#include "game/gameplay/run/run_view.h"
#include "game/gameplay/targets/target_base.h"
#include "game/gameplay/targets/target_manager.h"
#include "game/gameplay/targets/target_pool_service.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/core/transform.h"
#include "platform/di/container.h"
#include "platform/di/game_object_context.h"
#include "platform/di/i_installer.h"
#include "platform/di/project_context.h"
#include "platform/di/signal_bus.h"
#include "platform/input/input_system.h"
#include "platform/testing/test_world.h"

namespace game::testing {

class ConfigsInstaller final : public platform::IInstaller {
  public:
    explicit ConfigsInstaller(std::shared_ptr<EndlessLevelConfigs> configs)
        : configs_(std::move(configs)) {}
    void InstallBindings(platform::Container& container) override {
        container.Bind<EndlessLevelConfigs>().FromInstance(configs_);
    }

  private:
    std::shared_ptr<EndlessLevelConfigs> configs_;
};

// One standard target at the angle (degrees) with the arc length.
inline TargetData Standard(float angle, int length = 3, float speed = 0) {
    TargetData t;
    t.angle = angle;
    t.length = length;
    t.speed = speed;
    return t;
}

inline TargetData Breakable(float angle, int kind, int length = 3) {
    TargetData t;
    t.angle = angle;
    t.length = length;
    t.type = static_cast<int>(TargetType::Breakable);
    t.health = kind;
    return t;
}

class RunFixture : public platform::testing::WorldTest {
  protected:
    RunFixture() {
        EndlessLevelConfigsData& d = Configs();
        d.comboSettings =
            R"({"increaseValue_Normal_PerClick":25,"increaseValue_Fever_PerClick":10,)"
            R"("reduceValue_Normal_PerSecond":0,"reduceValue_Fever_PerSecond":0})";
        d.secondChanceThreshold = 0;
    }

    EndlessLevelConfigsData& Configs() { return configs->data; }

    // One level of the given batches and target.
    void UseLevel(std::vector<BatchData> batches, int levelTarget = 50, bool hasKey = false) {
        LevelSettings level;
        level.levelTarget = levelTarget;
        level.hasKey = hasKey;
        level.batches = std::move(batches);
        DataService::SetLevelSettings({level});
    }

    // The services, then the run controller set up (Init) in the mode.
    void Build(bool endless = false) {
        platform::ProjectContext::Instance().AddInstaller<ConfigsInstaller>(configs);
        world().BeginConstruction();
        platform::GameObject* services = platform::GameObject::Create("Services");
        data = services->AddComponent<DataService>();
        data->InjectDependencies({{configs}});
        platform::GameObject* poolObject = platform::GameObject::Create("TargetPool");
        pool = poolObject->AddComponent<TargetPoolService>();
        pool->UseDefaultTemplates();
        world().EndConstruction();
        EndlessToggleHandler::SetIsEndless(endless);
        platform::GameObject* root = platform::Instantiate(RunView::HandlerTemplate());
        handler = root->GetComponent<EndlessLevelHandler>();
        player = handler->Player();
        targets = handler->Targets();
        Step();
        container = root->GetComponent<platform::GameObjectContext>()->GetContainer();
        bus = container->Resolve<platform::SignalBus>();
        combo = container->Resolve<GameModeHandler>();
        handler->Initialize(nullptr);
        handler->OnEndlessToggle(ThemeSetRequested{endless});
    }

    // Play starts; a frame later the first batch can be hit.
    void Play() {
        handler->StartLevel();
        Step();
    }

    // Holds the arm still so taps land where the test puts it.
    void Hold() {
        player->KillTweens();
        player->ChangeSpeed(0, 0, false);
        Step();
    }

    void AimAt(const TargetBase* target) { player->TurnTo(target->transform()->rotation()); }
    void AimAt(float degrees) { player->TurnTo(degrees); }
    // Opposite the first target: nothing there while the batch holds one arc.
    void AimAway() { player->TurnTo(FirstTarget()->transform()->rotation() + 180); }

    // A tap outside the UI, handled at the next frame's input poll.
    void Tap() {
        platform::InputSystem::Current().Tap({540, 960});
        Step();
    }

    // Four scoring hits, a fill each: a full meter, and fever in endless mode, which
    // began less than a frame or two ago.
    void FillComboToFever() {
        for (int i = 1; i <= 4; ++i) {
            bus->Fire(ScoreChangedSignal{false, i, 1, 0, false});
            tw.StepSeconds(0.11);
        }
    }
    void FillCombo() {
        FillComboToFever();
        tw.StepSeconds(0.3);
    }

    TargetBase* FirstTarget() const {
        return targets->ActiveTargets().empty() ? nullptr : targets->ActiveTargets().front();
    }

    std::shared_ptr<EndlessLevelConfigs> configs = std::make_shared<EndlessLevelConfigs>();
    DataService* data = nullptr;
    TargetPoolService* pool = nullptr;
    EndlessLevelHandler* handler = nullptr;
    PlayerController* player = nullptr;
    TargetManager* targets = nullptr;
    std::shared_ptr<platform::Container> container;
    std::shared_ptr<platform::SignalBus> bus;
    std::shared_ptr<GameModeHandler> combo;
};

}  // namespace game::testing

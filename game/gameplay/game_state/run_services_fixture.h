// Test support for the run services: the data service, the game state and level services
// over a level set of scene levels, a level handler that traces its steps, recording
// menus, analytics and ads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/config/kesto_standard_setup_configs.h"
#include "game/foundation/player/data_service.h"
#include "game/gameplay/game_state/game_service.h"
#include "game/gameplay/levels/level_handler_base.h"
#include "game/gameplay/levels/level_service.h"
#include "game/gameplay/levels/scene_level.h"
#include "game/gameplay/mode_switch/endless_toggle_handler.h"
#include "game/testing/fake_analytics_provider.h"
#include "game/testing/fake_framework_gateway.h"
#include "game/testing/fake_game_menus.h"
#include "platform/core/game_object.h"
#include "platform/testing/test_world.h"

namespace game::testing {

// A level handler that writes its steps into a shared trace.
class TracingLevelHandler final : public LevelHandlerBase<SceneLevel> {
  public:
    std::vector<std::string>* trace = nullptr;

  protected:
    void Init() override { Write("Init"); }
    void LevelStarted() override { Write("LevelStarted"); }
    void LevelCompleted(bool isFail) override {
        Write(isFail ? "LevelCompleted(true)" : "LevelCompleted(false)");
    }

  private:
    void Write(const std::string& step) {
        if (trace)
            trace->push_back(step);
    }
};

class RunServicesTest : public platform::testing::WorldTest {
  protected:
    // A set of level_0 .. level_{count-1}, the last `repeatable` of them repeatable.
    static std::shared_ptr<LevelSetup> Setup(int count, int repeatable = 0) {
        auto pool = std::make_shared<LevelSet>();
        pool->id = "pool";
        for (int i = 0; i < count; ++i) {
            auto level = std::make_shared<SceneLevel>();
            level->id = "level_" + std::to_string(i);
            level->canRepeat = i >= count - repeatable;
            pool->AddLevel(level);
        }
        auto setup = std::make_shared<LevelSetup>();
        setup->poolSet = pool;
        setup->fallbackSet = pool;
        return setup;
    }

    // Builds the services; with a handler builder the handler's object is made under
    // the level service's object by it, else a tracing handler is.
    void Build(std::shared_ptr<LevelSetup> setup = Setup(3),
               std::function<void(platform::GameObject*)> addHandler = {}) {
        EndlessToggleHandler::SetIsEndless(false);
        gateway->services.kestoAnalytics = analytics;
        ServiceDependencies deps{{standardSetup}, gateway};
        world().BeginConstruction();
        platform::GameObject* core = platform::GameObject::Create("Services");
        data = core->AddComponent<DataService>();
        data->InjectDependencies(deps);
        menus = core->AddComponent<FakeGameMenus>();
        GameService::SetMenus(menus);
        platform::GameObject* go = platform::GameObject::Create("GameplayServices");
        game = go->AddComponent<GameService>();
        game->InjectDependencies(deps);
        levels = go->AddComponent<LevelService>();
        levels->InjectDependencies(deps);
        levels->SetLevelSetup(std::move(setup));
        platform::GameObject* handlerObject = platform::GameObject::Create("LevelHandler");
        handlerObject->transform()->SetParent(go->transform());
        if (addHandler) {
            addHandler(handlerObject);
        } else {
            handler = handlerObject->AddComponent<TracingLevelHandler>();
            handler->trace = &trace;
        }
        world().EndConstruction();
        game->OnGameStateChanged()
            .Connect([this](GameState state) {
                trace.push_back("State " + std::to_string(static_cast<int>(state)) + " at level " +
                                std::to_string(levels->CurrentLevelNumber()));
            })
            .BindTo(*game);
        Step(2);  // the home menu comes after the end of the first frame
    }

    const framework::GameEvent& Event(std::size_t i) const { return *analytics->sent.at(i).event; }

    std::shared_ptr<FakeFrameworkGateway> gateway = std::make_shared<FakeFrameworkGateway>();
    std::shared_ptr<FakeAnalyticsProvider> analytics = std::make_shared<FakeAnalyticsProvider>();
    std::shared_ptr<framework::KestoStandardSetupConfigs> standardSetup =
        std::make_shared<framework::KestoStandardSetupConfigs>();
    DataService* data = nullptr;
    FakeGameMenus* menus = nullptr;
    GameService* game = nullptr;
    LevelService* levels = nullptr;
    TracingLevelHandler* handler = nullptr;
    std::vector<std::string> trace;
};

}  // namespace game::testing

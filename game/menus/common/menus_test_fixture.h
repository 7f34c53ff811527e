// Test support for the menu tests: a fresh 1080 x 1920 world with the main scene's panel,
// popup and menu services, the game scene's run services and the menus, and a framework
// gateway whose session, ads and privacy the test scripts.
#pragma once

#include <memory>

#include "framework/config/kesto_standard_setup_configs.h"
#include "framework/contracts/i_privacy_provider.h"
#include "framework/contracts/i_session_provider.h"
#include "game/foundation/player/data_service.h"
#include "game/foundation/scenes/scene_view_parts.h"
#include "game/foundation/services/kesto.h"
#include "game/gameplay/game_state/game_service.h"
#include "game/gameplay/game_state/game_state_view.h"
#include "game/menus/game_menus_view.h"
#include "game/menus/menu_service/menu_service.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/rewarded/rewarded_service.h"
#include "game/testing/fake_framework_gateway.h"
#include "game/ui/panels/panel_service.h"
#include "game/ui/popups/popup_service.h"
#include "platform/ui/ui_test_fixture.h"

namespace game::testing {

class FakeSession final : public framework::ISessionProvider {
  public:
    bool online = true;
    bool IsReady() const override { return true; }
    std::string GetVantixAccountId() const override { return {}; }
    bool IsPlayerBanned() const override { return false; }
    bool HasInternetReachability() const override { return online; }
};

class FakePrivacy final : public framework::IPrivacyProvider {
  public:
    bool required = false;
    int optionRequests = 0;
    bool IsOptionsDialogRequired() const override { return required; }
    void OnShowOptionsDialogButtonClicked() override { ++optionRequests; }
};

class MenusTest : public platform::testing::UiTest {
  protected:
    void SetUp() override {
        SetScreen(1080, 1920);
        gateway->services.session = session;
        gateway->services.privacy = privacy;
        gateway->ad->rewardedReady = true;
        setup = std::make_shared<framework::KestoStandardSetupConfigs>();
        dependencies = {{setup}, gateway};

        world().BeginConstruction();
        platform::GameObject* services = platform::GameObject::Create("Services");
        services->AddComponent<DataService>()->InjectDependencies(dependencies);
        services->AddComponent<CurrencyService>()->InjectDependencies(dependencies);
        services->AddComponent<RewardedService>()->InjectDependencies(dependencies);
        scene_view::ScreenCanvas("PanelCanvas", 100)->AddComponent<PanelService>();
        world().EndConstruction();
        GameMenusView::BuildMainSceneServices(dependencies);
        BuildGameScene();
    }

    // What a load of the game scene builds: the run services and the menus.
    void BuildGameScene() {
        GameStateView::Build();
        platform::GameObject* canvas = GameMenusView::BuildMenus();
        for (BaseMenu* menu : canvas->GetComponentsInChildren<BaseMenu>(true))
            menu->InjectDependencies(dependencies);
        // The tests' one scene is main and game scene at once: the game scene's context
        // injected the main scene's services too, from a container without the records.
        for (BaseServiceCommon* service : platform::FindObjectsOfType<BaseServiceCommon>())
            service->InjectDependencies(dependencies);
        Popups()->SetContainer(nullptr);
        Settle();
    }

    void Settle() { tw.StepSeconds(0.6); }

    platform::Ref<GameService> Game() { return Kesto::GetService<GameService>(); }
    platform::Ref<MenuService> Menus() { return Kesto::GetService<MenuService>(); }
    platform::Ref<PopupService> Popups() { return Kesto::GetService<PopupService>(); }
    template <class M>
    M* Menu() {
        return Menus()->Get<M>().Get();
    }
    // The centre of an element on screen.
    static platform::Vector2 CentreOf(platform::Component* c) {
        platform::Rect r = ScreenRect(platform::RectTransform::Of(c->gameObject()));
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    std::shared_ptr<FakeFrameworkGateway> gateway = std::make_shared<FakeFrameworkGateway>();
    std::shared_ptr<FakeSession> session = std::make_shared<FakeSession>();
    std::shared_ptr<FakePrivacy> privacy = std::make_shared<FakePrivacy>();
    std::shared_ptr<framework::KestoStandardSetupConfigs> setup;
    ServiceDependencies dependencies;
};

}  // namespace game::testing

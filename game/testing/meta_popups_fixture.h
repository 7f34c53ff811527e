// Test support for the reward popups of the meta economy: a 1080 x 1920 world drawn by the
// software backend, with the panel registry, the popup service holding the chest, score
// claim and leaderboard templates, the wallets, the player data, the rewarded gate over a
// scripted ad provider and the skins of a small catalogue.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/player/data_service.h"
#include "game/foundation/player/i_current_level.h"
#include "game/foundation/scenes/scene_view_parts.h"
#include "game/meta/chest/chest_popup_view.h"
#include "game/meta/economy/currency_section.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/rewarded/rewarded_service.h"
#include "game/meta/score_claim/score_claim_popup_view.h"
#include "game/meta/unlockables/unlockable_service.h"
#include "game/meta/unlockables/unlockables_test_fixture.h"
#include "game/testing/fake_framework_gateway.h"
#include "game/ui/hud/i_toast_source.h"
#include "game/ui/panels/panel_service.h"
#include "game/ui/popups/popup_service.h"
#include "platform/render/pixel_image.h"
#include "platform/render/render_service.h"
#include "platform/render/sdl_software_backend.h"
#include "platform/testing/screen_capture.h"
#include "platform/testing/test_world.h"
#include "platform/ui/ui_test_fixture.h"

namespace game::testing {

// The toasts the popups ask for.
class FakeToasts final : public BaseService<FakeToasts>, public IToastSource {
  public:
    std::vector<ToastRequest> shown;
    void ShowToast(const ToastRequest& request) override { shown.push_back(request); }
};

// The level the rewarded extras report.
class FakeCurrentLevel final : public BaseService<FakeCurrentLevel>, public ICurrentLevel {
  public:
    int number = 7;
    int CurrentLevelNumber() const override { return number; }
    std::string CurrentLevelId() const override { return "level_8"; }
};

class MetaPopupsTest : public platform::testing::UiTest {
  protected:
    // Screenshot tests draw every frame; the others skip the drawing.
    virtual bool Draws() const { return false; }

    void SetUp() override {
        if (Draws()) {
            ASSERT_TRUE(screen.Attach(world()));
            backend = screen.backend();
        }
        SetScreen(1080, 1920);
        gateway->ad->rewardedReady = true;
        dependencies = {{skinConfigs}, gateway};
        Kesto::Settings()->Section<CurrencySection>().currencyScriptables = {
            SkinTestCurrency("Gem"), SkinTestCurrency("Key"), SkinTestCurrency("SkipItTicket")};
        world().BeginConstruction();
        platform::GameObject* services = platform::GameObject::Create("Services");
        data = services->AddComponent<DataService>();
        data->InjectDependencies(dependencies);
        services->AddComponent<CurrencyService>()->InjectDependencies(dependencies);
        services->AddComponent<RewardedService>()->InjectDependencies(dependencies);
        skins = services->AddComponent<UnlockableService>();
        skins->InjectDependencies(dependencies);
        skins->SetUnlockables(SmallCatalogue());
        toasts = services->AddComponent<FakeToasts>();
        services->AddComponent<FakeCurrentLevel>();
        scene_view::ScreenCanvas("PanelCanvas", 100)->AddComponent<PanelService>();
        platform::GameObject* canvas = scene_view::ScreenCanvas("PopupCanvas", 200);
        popups = canvas->AddComponent<PopupService>();
        popups->InjectDependencies(dependencies);
        popups->popupPrefabs = {ChestPopupView::Template(), ScoreClaimPopupView::Template(),
                                ScoreClaimPopupView::LeaderboardTemplate()};
        world().EndConstruction();
        Step();
        currencies = Kesto::GetService<CurrencyService>().Get();
        gems = currencies->GetCurrency(CurrencyService::Gems);
        keys = currencies->GetCurrency(CurrencyService::Keys);
    }

    void Settle() { tw.StepSeconds(0.6); }

    // Writes the last frame to the scratch folder under the given name and reads it back.
    std::optional<platform::PixelImage> Shot(const char* name) { return screen.Shot(name); }

    platform::testing::ScreenCapture screen;
    platform::SdlSoftwareBackend* backend = nullptr;
    const platform::testing::TempDir& dir = screen.dir();
    std::shared_ptr<FakeFrameworkGateway> gateway = std::make_shared<FakeFrameworkGateway>();
    std::shared_ptr<FakeSkinConfigs> skinConfigs = std::make_shared<FakeSkinConfigs>();
    ServiceDependencies dependencies;
    DataService* data = nullptr;
    UnlockableService* skins = nullptr;
    FakeToasts* toasts = nullptr;
    PopupService* popups = nullptr;
    CurrencyService* currencies = nullptr;
    KestoCurrency* gems = nullptr;
    KestoCurrency* keys = nullptr;
};

}  // namespace game::testing

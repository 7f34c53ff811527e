// Test support for the shop: a 1080 x 1920 world with the wallets, the player data, the
// rewarded gate, the skins over a small catalogue or the authored one, a toast catcher,
// the popup service with the shop's template and a stand-in chest popup.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/meta/economy/currency_counter_view.h"
#include "game/meta/rewarded/rewarded_service.h"
#include "game/meta/shop/shop_popup.h"
#include "game/meta/shop/shop_popup_view.h"
#include "game/meta/unlockables/unlockable_button_handler.h"
#include "game/meta/unlockables/unlockables_test_fixture.h"
#include "game/ui/hud/i_toast_source.h"
#include "game/ui/panels/panel_service.h"
#include "game/ui/popups/popup_frame.h"
#include "game/ui/popups/popup_service.h"
#include "platform/ui/ui_test_fixture.h"

namespace game::testing {

// Keeps requests in call order instead of drawing them, so a test can check the text and start
// position a tapped cell asked for.
class ToastCatcher final : public BaseService<ToastCatcher>, public IToastSource {
  public:
    std::vector<ToastRequest> toasts;
    void ShowToast(const ToastRequest& request) override { toasts.push_back(request); }
};

// Adds nothing to BasePopup; it gives ChestTemplate a distinct type to register under the chest
// popup's name.
class StandInChestPopup final : public BasePopup {};

class ShopTest : public platform::testing::UiTest {
  protected:
    // Prepares only the screen and the fakes; no service exists until Start. A test can still
    // change the costs or the ad state in between, before the services are built.
    void SetUp() override {
        SetScreen(1080, 1920);
        configs->skinGemCost = 120;
        configs->scoreToUnlockSkin = 2000;
        gateway->ad->rewardedReady = true;
    }
    // The services and the popup canvas; the shop is opened by Open().
    void Start(std::vector<UnlockableData> catalogue = SmallCatalogue()) {
        // The currency definitions go into the settings before CurrencyService is added; the gem
        // and key lookups at the end of Start rely on them.
        Kesto::Settings()->Section<CurrencySection>().currencyScriptables = {
            SkinTestCurrency("Gem", "gem"), SkinTestCurrency("Key", "key"),
            SkinTestCurrency("SkipItTicket", "ticket")};
        ServiceDependencies deps;
        deps.records = {configs};
        deps.gateway = gateway;
        // Injected dependencies, the catalogue and the popup templates are put in place between
        // BeginConstruction and EndConstruction. Keep new services and their setup inside this
        // bracket.
        world().BeginConstruction();
        auto* go = platform::GameObject::Create("Services");
        go->AddComponent<CurrencyService>()->InjectDependencies(deps);
        data = go->AddComponent<DataService>();
        go->AddComponent<RewardedService>()->InjectDependencies(deps);
        toasts = go->AddComponent<ToastCatcher>();
        service = go->AddComponent<UnlockableService>();
        service->InjectDependencies(deps);
        service->SetUnlockables(std::move(catalogue));
        scene_view::ScreenCanvas("PanelCanvas", 100)->AddComponent<PanelService>();
        popups = scene_view::ScreenCanvas("PopupCanvas", 200)->AddComponent<PopupService>();
        popups->popupPrefabs = {ShopPopupView::Template(), ChestTemplate()};
        BuildCurrencyCanvas();
        world().EndConstruction();
        gems = Kesto::GetService<CurrencyService>()->GetCurrency(CurrencyService::Gems);
        keys = Kesto::GetService<CurrencyService>()->GetCurrency(CurrencyService::Keys);
        Step();
    }
    // The frame is built when the template's function is called, not here, so making the template
    // creates no object.
    static PanelTemplate ChestTemplate() {
        return PanelTemplate::Of<StandInChestPopup>(
            {ShopPopup::kChestPopupName, [] {
                 PopupFrameStyle style;
                 style.title = "CHEST";
                 return BuildPopupFrame<StandInChestPopup>("ChestPopup", style).root;
             }});
    }
    // Needs Start first, because popups is null until then. Cell reads the shop pointer stored
    // here, so it in turn needs Open.
    ShopPopup* Open() {
        shop = popups->Show<ShopPopup>().Get();
        tw.StepSeconds(1.2);  // appeared and slid in
        return shop;
    }
    // Compares with the cell's own copy of the data and returns the first match, or null for an id
    // that no live cell carries.
    UnlockableButtonHandler* Cell(const std::string& id) const {
        for (const auto& ref : shop->Buttons())
            if (UnlockableButtonHandler* b = ref.Get())
                if (b->Data().Id == id)
                    return b;
        return nullptr;
    }
    // False for an empty reference too, and for an object that is itself active but sits under an
    // inactive parent.
    static bool Shown(const platform::Ref<platform::GameObject>& go) {
        return go && go->activeInHierarchy();
    }
    // A tap at the middle of the object on screen.
    bool TapOn(platform::GameObject* go) {
        platform::Rect r = ScreenRect(platform::RectTransform::Of(go));
        return Tap({r.x + r.width / 2, r.y + r.height / 2});
    }

    std::shared_ptr<FakeSkinConfigs> configs = std::make_shared<FakeSkinConfigs>();
    std::shared_ptr<FakeFrameworkGateway> gateway = std::make_shared<FakeFrameworkGateway>();
    // Non-owning pointers: null until Start fills them, or Open in the case of shop.
    DataService* data = nullptr;
    UnlockableService* service = nullptr;
    ToastCatcher* toasts = nullptr;
    PopupService* popups = nullptr;
    ShopPopup* shop = nullptr;
    KestoCurrency* gems = nullptr;
    KestoCurrency* keys = nullptr;
};

}  // namespace game::testing

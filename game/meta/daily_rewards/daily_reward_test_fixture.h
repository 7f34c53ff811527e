// Test support for the daily reward: the main scene's meta services over a short gift
// table, skins the test owns, the popup service with the daily popup's template and a
// toast source that records what it was asked to show.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/config/placeholder_app_configuration.h"
#include "game/foundation/player/data_service.h"
#include "game/foundation/scenes/scene_view_parts.h"
#include "game/meta/daily_rewards/daily_reward_popup.h"
#include "game/meta/daily_rewards/daily_reward_popup_view.h"
#include "game/meta/daily_rewards/daily_reward_service.h"
#include "game/meta/daily_rewards/unlockable_daily_skins.h"
#include "game/meta/economy/currency_section.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/economy/game_configs.h"
#include "game/meta/rewarded/rewarded_service.h"
#include "game/meta/timers/timer_service.h"
#include "game/meta/unlockables/unlockable_catalogue.h"
#include "game/meta/unlockables/unlockable_service.h"
#include "game/testing/fake_framework_gateway.h"
#include "game/ui/hud/i_toast_source.h"
#include "game/ui/panels/panel_service.h"
#include "game/ui/popups/popup_service.h"
#include "game/ui/popups/simple_popups_view.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_test_fixture.h"

namespace game::testing {

// Keeps the skins that exist and the skins that are owned in two independent sets. UnlockSkin
// succeeds for any id, even one that does not exist, so the service's own HasSkin test is what
// keeps a missing skin locked.
class FakeDailySkins final : public IDailySkins {
  public:
    std::set<std::string> skins{"skin_rocket"};
    std::set<std::string> unlocked;
    bool HasSkin(std::string_view id) const override { return skins.count(std::string(id)) > 0; }
    bool IsSkinUnlocked(std::string_view id) const override {
        return unlocked.count(std::string(id)) > 0;
    }
    bool UnlockSkin(std::string_view id) override {
        unlocked.insert(std::string(id));
        return true;
    }
};

// Keeps only the text of each request, in the order of the calls.
class RecordingToasts final : public BaseService<RecordingToasts>, public IToastSource {
  public:
    std::vector<std::string> shown;
    void ShowToast(const ToastRequest& request) override { shown.push_back(request.text); }
};

// "Day 1" ... "Day n", each a gem gift of 10 x its day number; day 7 adds a skin.
inline DailyRewardDayData GemTable(int days) {
    DailyRewardDayData table;
    for (int d = 1; d <= days; ++d) {
        DailyRewardGiftData day;
        day.header = "Day " + std::to_string(d);
        // The skin goes in before the gems, so day 7 holds {3, 1} and then {0, 70}. Day 14 of a
        // longer table does not match and gives just 140 gems.
        if (d == 7)
            day.gifts.push_back({DailyRewardService::kSkinGift, 1});
        day.gifts.push_back({0, 10 * d});
        table.dailyRewardDayDatas.push_back(day);
    }
    return table;
}

// Sets only the key. The place in Start's list, not the key, decides which gift kind pays into the
// wallet.
inline std::shared_ptr<CurrencyScriptable> DailyWallet(const char* key) {
    auto a = std::make_shared<CurrencyScriptable>();
    a->key = key;
    return a;
}

// Builds the services for the daily reward tests. A test adjusts table, interval, realSkins or
// skins, calls Start, and then works through the pointers that Start fills in.
class DailyRewardTest : public platform::testing::UiTest {
  protected:
    static constexpr std::int64_t kStartUtcSeconds = 2'000'000;

    void SetUp() override {
        SetScreen(1080, 1920);
        // The constant is in seconds, while the clock takes milliseconds.
        tw.SetUtc(kStartUtcSeconds * 1000);
        // Fourteen days fill the popup's seven cards twice.
        table = GemTable(14);
    }

    // The services as the main scene holds them, the day count stored beforehand.
    void Start(int dayCount = 0) {
        // The order matters: GetReward uses the gift kind as the wallet index, so gems must be 0,
        // keys 1 and tickets 2. The lookups at the end of Start rely on the same order.
        Kesto::Settings()->Section<CurrencySection>().currencyScriptables = {
            DailyWallet("Gem"), DailyWallet("Key"), DailyWallet("SkipItTicket")};
        configs = std::make_shared<GameConfigs>(remote);
        configs->data.SetDailyRewardData(table);
        configs->data.dailyRewardPopupAppearInterval = interval;
        ServiceDependencies deps{{configs}, gateway};
        // Dependencies, the skin settings and the stored day count are all put in place before
        // EndConstruction, and the wallets are fetched only after it.
        world().BeginConstruction();
        auto* go = platform::GameObject::Create("Services");
        go->AddComponent<CurrencyService>();
        data = go->AddComponent<DataService>();
        go->AddComponent<TimerService>();
        go->AddComponent<RewardedService>()->InjectDependencies(deps);
        toasts = go->AddComponent<RecordingToasts>();
        daily = go->AddComponent<DailyRewardService>();
        daily->InjectDependencies(deps);
        daily->skinsToGive = "skin_rocket";
        daily->fallbackGemAmount = 500;
        if (realSkins) {
            auto* unlockables = go->AddComponent<UnlockableService>();
            unlockables->SetUnlockables(UnlockableCatalogue::Authored());
            daily->SetSkins(std::make_shared<UnlockableDailySkins>());
            daily->skinsToGive = "saturn";
        } else {
            daily->SetSkins(skins);
        }
        scene_view::ScreenCanvas("PanelCanvas", 100)->AddComponent<PanelService>();
        platform::GameObject* popups = scene_view::ScreenCanvas("PopupCanvas", 200);
        popupService = popups->AddComponent<PopupService>();
        popupService->InjectDependencies(deps);
        popupService->popupPrefabs = SimplePopupsView::All();
        popupService->popupPrefabs.push_back(DailyRewardPopupView::Template());
        // A count of 0 is left unwritten, as on a first start.
        if (dayCount > 0)
            platform::Preferences::SetInt("Kesto.DataService.DailyRewardDayCount", dayCount);
        world().EndConstruction();
        auto* currencies = Kesto::GetService<CurrencyService>().Get();
        gems = currencies->GetCurrency(0);
        keys = currencies->GetCurrency(1);
        tickets = currencies->GetCurrency(2);
    }
    // Lets the first-start timer be created and seen.
    void Settle() { tw.StepSeconds(1.5); }
    // Moves the wall clock and lets the timers tick over it.
    void Wait(double seconds) {
        // The clock jumps in one go; the 1.5 seconds of stepping then let the watcher notice the
        // new remaining time.
        tw.clock().AdvanceSeconds(seconds);
        tw.StepSeconds(1.5);
    }
    DailyRewardPopup* Open() {
        platform::Ref<DailyRewardPopup> popup = popupService->Show<DailyRewardPopup>();
        // The pointer is taken after this step, so the result can be null and is worth asserting
        // on.
        tw.StepSeconds(0.6);
        return popup.Get();
    }
    // i is the zero-based position among the popup's cards, not a day of the table. It must be in
    // range and popup must not be null, as neither is checked.
    DailyRewardCard* Card(DailyRewardPopup* popup, int i) {
        return popup->dailyRewardCards[static_cast<std::size_t>(i)].Get();
    }

    DailyRewardDayData table;
    // Copied into the configs by Start, so a later change has no effect.
    int interval = 1;
    bool realSkins = false;  // the scene's unlockable service instead of the fake
    std::shared_ptr<framework::PlaceholderAppConfiguration> remote =
        std::make_shared<framework::PlaceholderAppConfiguration>();
    std::shared_ptr<GameConfigs> configs;
    std::shared_ptr<FakeFrameworkGateway> gateway = std::make_shared<FakeFrameworkGateway>();
    // Shared with the service, which therefore sees changes made before or after Start.
    std::shared_ptr<FakeDailySkins> skins = std::make_shared<FakeDailySkins>();
    // These pointers own nothing and stay null until Start has run.
    DataService* data = nullptr;
    DailyRewardService* daily = nullptr;
    RecordingToasts* toasts = nullptr;
    PopupService* popupService = nullptr;
    KestoCurrency* gems = nullptr;
    KestoCurrency* keys = nullptr;
    KestoCurrency* tickets = nullptr;
};

}  // namespace game::testing

// Test support for the free spin: the wallets, the player data, the rewarded gate over a
// scripted ad service, the popup service with the free-spin popup, an unlock service
// with "slot" open and a configuration record with the spin interval and win chance.
#pragma once

#include <memory>
#include <string_view>

#include "framework/config/i_configurable.h"
#include "framework/config/vantix_config.h"
#include "game/foundation/config/i_free_spin_settings.h"
#include "game/foundation/player/data_service.h"
#include "game/foundation/scenes/scene_view_parts.h"
#include "game/meta/feature_buttons/feature_buttons_test_fixture.h"
#include "game/meta/freespin/free_spin_clock.h"
#include "game/meta/freespin/freespin_button_handler.h"
#include "game/meta/freespin/freespin_button_handler_popup.h"
#include "game/meta/freespin/freespin_popup.h"
#include "game/meta/freespin/freespin_popup_view.h"
#include "game/meta/rewarded/rewarded_service.h"
#include "game/meta/wheels/slot_machine_handler.h"
#include "game/testing/fake_framework_gateway.h"
#include "game/ui/popups/popup_service.h"
#include "platform/core/random.h"

namespace game::testing {

// Serves as both the configuration record and the settings interface, so one object can sit in the
// dependency records and answer the spin questions. The getters read the public fields at each
// call, which lets a test change them after the services are built. SetConfigData ignores its
// argument, so loading a configuration can't overwrite what a test has set.
class FakeSpinSettings final : public framework::VantixConfig, public IFreeSpinSettings {
  public:
    // Four hours: 4 * 3600 = 14400 seconds.
    int interval = 14400;
    float win = 0.3f;
    std::string_view RuleName() const override { return "Fake spin settings"; }
    std::string_view ConfigName() const override { return "FakeSpinSettings"; }
    const framework::IConfigurable& ConfigData() const override { return data_; }
    void SetConfigData(const framework::IConfigurable&) override {}
    int SpinIntervalInSeconds() const override { return interval; }
    float SpinWinPercentage() const override { return win; }

  private:
    struct Data final : framework::IConfigurable {};
    Data data_;
};

class FreespinTest : public FeatureButtonsTest {
  protected:
    static constexpr std::int64_t kStart = 1'800'000'000;  // seconds, in 2027

    // The order matters: the clock is set before any service is built, and the records and gateway
    // are in the dependencies before the first InjectDependencies call, so each service is handed
    // the complete set. The services are added inside one construction bracket, and a frame runs
    // once it is closed.
    void SetUp() override {
        FeatureButtonsTest::SetUp();
        At(kStart);
        unlocks->open = {"slot"};
        gateway->ad->rewardedReady = true;
        dependencies.records = {settings};
        dependencies.gateway = gateway;
        world().BeginConstruction();
        platform::GameObject* services = platform::GameObject::Create("FreespinServices");
        data = services->AddComponent<DataService>();
        data->InjectDependencies(dependencies);
        services->AddComponent<RewardedService>()->InjectDependencies(dependencies);
        platform::GameObject* popups = scene_view::ScreenCanvas("PopupCanvas", 200);
        popupService = popups->AddComponent<PopupService>();
        popupService->InjectDependencies(dependencies);
        // Open() shows the popup through this service, so its template has to be registered here.
        popupService->popupPrefabs = {FreespinPopupView::Template()};
        world().EndConstruction();
        Step();
    }

    // The world's clock takes milliseconds, so kStart becomes 1'800'000'000'000, which needs the
    // 64-bit type.
    void At(std::int64_t unixSeconds) { tw.SetUtc(unixSeconds * 1000); }
    // Reads the time through FreeSpinClock, the same class DueIn() stores with, so a due time is
    // relative to the clock the feature itself uses.
    std::int64_t Now() const { return FreeSpinClock::Now(); }
    // The next free spin is due from the given seconds from now on.
    void DueIn(std::int64_t seconds) { FreeSpinClock::Store(Now() + seconds); }

    FreespinButtonHandler* HomeButton() {
        world().BeginConstruction();
        auto* button = FeatureButtonsView::Build<FreespinButtonHandler>(
            canvas->transform(), {0, 0},
            {"FreeSpin", "star", "SPIN", {70, 146, 255}, {40, 92, 180}});
        button->InjectDependencies(dependencies);
        // The label exists only once the view is built, so it is looked up here, still inside the
        // construction bracket.
        button->timerText = button->gameObject()->GetComponentInChildren<platform::Text>(true);
        world().EndConstruction();
        Step();
        return button;
    }
    FreespinPopup* Open() {
        // Held as a Ref while half a second of frames runs, and resolved afterwards, so a popup
        // destroyed in the meantime comes back as null instead of a stale pointer.
        platform::Ref<FreespinPopup> popup = popupService->Show<FreespinPopup>();
        tw.StepSeconds(0.5);
        return popup.Get();
    }
    // Dereferences without a check, as Machine() does: the popup must be non-null and have its
    // button wired.
    FreespinButtonHandlerPopup& Group(FreespinPopup* popup) { return *popup->button.Get(); }
    SlotMachineHandler& Machine(FreespinPopup* popup) { return *popup->slotMachineHandler.Get(); }
    // False for an unset reference as well as for a button hidden by itself or by a parent.
    bool Shown(const platform::Ref<BaseButton>& button) {
        return button && button->gameObject()->activeInHierarchy();
    }
    // Runs frames until the machine has stopped and reported (at most 30 s).
    void FinishSpin(FreespinPopup* popup) {
        // 60 * 30 = 1800 frames, or 30 s at 60 frames a second. Waiting goes on while either the
        // click is pending or the machine is running. Reaching the limit raises no failure here,
        // so the test's own expectations must catch a spin that never ends.
        for (int i = 0; i < 60 * 30 && (popup->IsClicked() || Machine(popup).IsRunning()); ++i)
            Step();
        Step(3);
    }

    // The dependency records share this object, so changing settings->win in a test body reaches
    // the services without another SetUp().
    std::shared_ptr<FakeSpinSettings> settings = std::make_shared<FakeSpinSettings>();
    std::shared_ptr<FakeFrameworkGateway> gateway = std::make_shared<FakeFrameworkGateway>();
    ServiceDependencies dependencies;
    DataService* data = nullptr;
    PopupService* popupService = nullptr;
};

}  // namespace game::testing

/*
 * Connects the settings popup's buttons to their actions: going home through the game service,
 * withdrawing consent through the framework's privacy provider, and closing. Services are looked
 * up at the click, and a missing one is logged instead of failing.
 */
#include "game/menus/settings/settings_popup.h"

#include "framework/contracts/i_kesto_framework_gateway.h"
#include "framework/contracts/i_privacy_provider.h"
#include "game/foundation/services/kesto.h"
#include "game/gameplay/game_state/game_service.h"
#include "platform/core/log.h"

namespace game {
namespace {

// Connects a button to a popup method that takes no arguments. An empty button is skipped, and the
// handler checks that the popup is still there before calling it.
template <class F>
void Bind(const platform::Ref<BaseButton>& button, SettingsPopup* popup, F action) {
    if (BaseButton* b = button.Get()) {
        platform::Ref<SettingsPopup> self(popup);
        b->OnPointerClickEvent()
            .Connect([self, action] {
                if (SettingsPopup* p = self.Get())
                    (p->*action)();
            })
            .BindTo(*b);
    }
}

}  // namespace

void SettingsPopup::Initialize() {
    BasePopup::Initialize();
    Bind(homeButton, this, &SettingsPopup::OnHomeButtonPressed);
    Bind(withdrawConsentButton, this, &SettingsPopup::OnWithdrawConsentButtonPressed);
    if (BaseButton* b = closeButton.Get()) {
        platform::Ref<SettingsPopup> self(this);
        b->OnPointerClickEvent()
            .Connect([self] {
                if (SettingsPopup* p = self.Get())
                    p->Disappear();
            })
            .BindTo(*b);
    }
}

void SettingsPopup::OnHomeButtonPressed() {
    if (platform::Ref<GameService> game = Kesto::GetService<GameService>())
        game->OnHomeButtonPressed();
    else
        platform::Log::Error("SettingsPopup: there is no game service to go home with");
}

void SettingsPopup::OnWithdrawConsentButtonPressed() {
    // Without a gateway the provider stays null and takes the same logged exit as a gateway that
    // has none. The shared pointer keeps the provider alive during the call.
    std::shared_ptr<framework::IPrivacyProvider> privacy =
        injected.gateway ? injected.gateway->Services().Privacy() : nullptr;
    if (!privacy) {
        platform::Log::Error("SettingsPopup: there is no privacy layer to withdraw consent with");
        return;
    }
    privacy->OnShowOptionsDialogButtonClicked();
}

}  // namespace game

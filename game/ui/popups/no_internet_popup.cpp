/*
 * Closes the popup by its button or once the session reports a connection. PostAppear starts a
 * routine that waits, asks IsOnline and calls Disappear on success. The routine ends by itself
 * when the popup is no longer visible.
 */
#include "game/ui/popups/no_internet_popup.h"

#include "framework/contracts/i_kesto_framework_gateway.h"
#include "framework/contracts/i_session_provider.h"
#include "platform/async/routines.h"
#include "platform/async/tasks.h"

namespace game {

void NoInternetPopup::Initialize() {
    BasePopup::Initialize();
    if (BaseButton* button = closeButton.Get()) {
        platform::Ref<NoInternetPopup> self(this);
        button->OnPointerClickEvent()
            .Connect([self] {
                if (NoInternetPopup* popup = self.Get())
                    popup->OnCloseButtonPressed();
            })
            .BindTo(*button);
    }
}

void NoInternetPopup::OnCloseButtonPressed() {
    Disappear();
}

void NoInternetPopup::PostAppear() {
    BasePopup::PostAppear();
    platform::Routines::Start(this, CRCheckConnection(platform::Ref<NoInternetPopup>(this)));
}

bool NoInternetPopup::IsOnline() const {
    // A missing gateway or session counts as offline, so the popup then stays until it is closed
    // by a tap.
    if (!injected.gateway)
        return false;
    std::shared_ptr<framework::ISessionProvider> session = injected.gateway->Services().Session();
    return session && session->HasInternetReachability();
}

// Static and given a Ref instead of using this, since the popup may go away while the routine is
// suspended.
platform::Routine NoInternetPopup::CRCheckConnection(platform::Ref<NoInternetPopup> self) {
    while (self && self->IsVisible()) {
        platform::WaitAwaiter wait = platform::Tasks::Delay(kCheckInterval);
        co_await wait;
        // Everything is checked again because the popup may have closed or been destroyed during
        // the wait. The first check comes one interval, 0.5 s, after the start.
        if (self && self->IsVisible() && self->IsOnline()) {
            self->Disappear();
            co_return;
        }
    }
}

}  // namespace game

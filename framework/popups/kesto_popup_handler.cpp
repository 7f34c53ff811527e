/*
 * Creates popups through the factory, lists them, and starts a detached task that animates each
 * after its delay. A closing popup leaves the list when its close signal arrives, whoever called
 * Close, so the closing code here does not erase the popup it closes. Show subscribes to that
 * signal when needed, and the reaction disconnects once it leaves the list empty. Construct has to
 * run before Show.
 */
#include "framework/popups/kesto_popup_handler.h"

#include <algorithm>

#include "framework/logging/kesto_log.h"
#include "framework/popups/kesto_popup_on_close_signal.h"
#include "platform/async/tasks.h"
#include "platform/core/game_object.h"
#include "platform/di/container.h"

namespace framework {

void KestoPopupHandler::Construct(std::shared_ptr<platform::SignalBus> signalBus,
                                  std::shared_ptr<KestoPopup::Factory> kestoPopupFactory) {
    signalBus_ = std::move(signalBus);
    kestoPopupFactory_ = std::move(kestoPopupFactory);
    // A second declaration does nothing; subscribing to an undeclared signal would throw.
    if (signalBus_)
        signalBus_->DeclareSignal<KestoPopupOnCloseSignal>();
}

void KestoPopupHandler::Inject(platform::Container& container) {
    Construct(container.Resolve<platform::SignalBus>(), container.Resolve<KestoPopup::Factory>());
}

void KestoPopupHandler::Show(const platform::Template& popupTemplate, float delay) {
    if (!kestoPopupFactory_ || !signalBus_) {
        KestoLog::LogE(TAG, fmt::format("The popup handler is not injected; '{}' is not shown",
                                        popupTemplate.name));
        return;
    }
    KestoPopup* popup = kestoPopupFactory_->Create(popupTemplate);
    if (!popup)
        return;
    popup->transform()->SetParent(settings.transform.Get(), false);
    // Listed before the delay starts, so a popup that is still waiting can already be hidden or
    // closed.
    activePopups_.emplace_back(popup);
    // One subscription serves all open popups; a second one would run the reaction twice for each
    // close.
    if (!closeSubscription_.IsConnected()) {
        closeSubscription_ = signalBus_->Subscribe<KestoPopupOnCloseSignal>(
            [this](const KestoPopupOnCloseSignal& args) { OnKestoPopupOnCloseSignal(args); });
    }
    StartAnimation(this, popup, delay).Forget();
}

platform::Task<void> KestoPopupHandler::StartAnimation(platform::Ref<KestoPopupHandler> self,
                                                       platform::Ref<KestoPopup> popup,
                                                       float delay) {
    // The token ties the wait to the popup, so destroying the popup cancels it.
    if (delay > 0)
        co_await platform::Tasks::Delay(delay, platform::Tasks::TokenOnDestroy(popup.Get()));
    // Either one may have been destroyed during the wait, so both refs are resolved after it.
    KestoPopupHandler* handler = self.Get();
    KestoPopup* shown = popup.Get();
    if (!handler || !shown)
        co_return;
    shown->gameObject()->SetActive(true);
    shown->transform()->SetParent(handler->settings.transform.Get(), false);
    shown->transform()->SetLocalPosition({0, 0, 0});
    shown->Show(kShowAnimationDuration);
}

void KestoPopupHandler::CloseAllPopups() {
    for (int i = static_cast<int>(activePopups_.size()) - 1; i >= 0; --i) {
        // One Close can remove several entries: with a dead entry, A and B listed, closing B at
        // index 2 also drops the dead one. A then sits at index 0, and index 1 is skipped.
        if (i >= static_cast<int>(activePopups_.size()))
            continue;
        KestoPopup* popup = activePopups_[static_cast<std::size_t>(i)].Get();
        if (popup) {
            popup->Close();
        } else {
            // Destroyed without closing: nothing to close, only to forget.
            activePopups_.erase(activePopups_.begin() + i);
        }
    }
}

void KestoPopupHandler::OnKestoPopupOnCloseSignal(const KestoPopupOnCloseSignal& args) {
    KestoPopup* closing = args.KestoPopup();
    // Dead entries go too, as a popup destroyed without Close sends no signal of its own.
    std::erase_if(activePopups_, [closing](const platform::Ref<KestoPopup>& entry) {
        return !entry || entry.Get() == closing;
    });
    if (activePopups_.empty())
        closeSubscription_.Disconnect();
}

void KestoPopupHandler::LogMissingTemplate(const std::type_info& type) const {
    KestoLog::LogE(TAG,
                   fmt::format("{} can not be found in the popup list. Add its template to the "
                               "list of the popup handler's settings.",
                               platform::detail::TypeName(type)));
}

}  // namespace framework

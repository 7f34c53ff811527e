/*
 * Pays a reward with a ticket when the wallet holds one, and otherwise with a rewarded video.
 * RewardedAction tries the wallet cached by Initialize first, then checks the ad provider and
 * leaves the wait for the video to the ShowRewardedAd coroutine. The ticket path and the no-ad
 * path answer before RewardedAction returns; the video path answers when the ad's task ends. In
 * both paying paths the caller's callback runs before the matching counter in DataService moves.
 * While no wallet has been found, the ticket methods act as if the player had none.
 */
#include "game/meta/rewarded/rewarded_service.h"

#include <cmath>
#include <exception>

#include "game/foundation/player/data_service.h"
#include "game/foundation/player/i_current_level.h"
#include "game/meta/economy/currency_section.h"
#include "game/meta/economy/currency_service.h"
#include "platform/core/log.h"

namespace game {

framework::EventParameters RewardedService::LevelExtras(int levelIndex, std::string_view levelId) {
    return {{LevelIndexExtra, levelIndex}, {LevelIdExtra, std::string(levelId)}};
}

framework::EventParameters RewardedService::CurrentLevelExtras() {
    InterfaceRef<ICurrentLevel> level = Kesto::FindImplementation<ICurrentLevel>();
    return LevelExtras(level ? level->CurrentLevelNumber() : 0,
                       level ? level->CurrentLevelId() : std::string());
}

void RewardedService::Initialize() {
    // A ticket asset set beforehand wins. The list is indexed only when it is long enough to hold
    // the ticket's slot.
    const auto& assets = Settings()->Section<CurrencySection>().currencyScriptables;
    if (!ticket && assets.size() > static_cast<std::size_t>(CurrencyService::SkipItTickets))
        ticket = assets[CurrencyService::SkipItTickets];
    if (auto currencies = Kesto::GetService<CurrencyService>())
        ticketCurrency = currencies->GetCurrency(ticket.get());
    if (!ticketCurrency)
        platform::Log::Warning(
            "[RewardedService] No skip-it ticket wallet: rewards go by ads only.");
    dataService = Kesto::GetService<DataService>();
}

// The balance is a double, so a part of a ticket does not count: 0.5 is no ticket.
bool RewardedService::HasTicket() const {
    return ticketCurrency && ticketCurrency->Currency() >= 1;
}

// Truncates so that the count agrees with HasTicket: 2.75 gives 2 and 0.5 gives 0.
int RewardedService::GetTicketCount() const {
    return ticketCurrency ? static_cast<int>(std::trunc(ticketCurrency->Currency())) : 0;
}

bool RewardedService::TrySpendTicket() {
    if (!HasTicket())
        return false;
    ticketCurrency->AddCurrency(-1, false);
    return true;
}

void RewardedService::AppendTicket(int amount) {
    if (ticketCurrency)
        ticketCurrency->AddCurrency(amount, false);
}

void RewardedService::AppendTicket(int amount, platform::Vector2 startPos) {
    if (ticketCurrency)
        ticketCurrency->AddCurrency(amount, startPos);
}

std::shared_ptr<framework::IAdProvider> RewardedService::AdProvider() const {
    return gateway ? gateway->Services().Ad() : nullptr;
}

void RewardedService::RewardedAction(std::string_view placement, framework::EventParameters extras,
                                     std::function<void(bool)> onComplete) {
    if (TrySpendTicket()) {
        if (onComplete)
            onComplete(true);
        if (dataService)
            dataService->SetIAPDataSpendSkipItTicketCount();
        return;
    }
    std::shared_ptr<framework::IAdProvider> ad = AdProvider();
    // Stays false when there is no provider or when the check throws, so both end in the same
    // refusal below.
    bool ready = false;
    try {
        ready = ad && ad->HasRewardedVideo("");
    } catch (const std::exception& e) {
        platform::Log::Errorf("[RewardedService] {0}: the ad service failed: {1}", placement,
                              e.what());
    } catch (...) {
        platform::Log::Errorf("[RewardedService] {0}: the ad service failed", placement);
    }
    if (!ready) {
        if (onComplete)
            onComplete(false);
        return;
    }
    // The placement is copied into a string because the caller's view may dangle once this method
    // returns, while the coroutine is still waiting.
    ShowRewardedAd(platform::Ref<RewardedService>(this), std::move(ad), std::string(placement),
                   std::move(extras), std::move(onComplete))
        .Forget();
}

// Static, with parameters held by value, so the coroutine can outlive both the call and the
// service.
platform::Task<void> RewardedService::ShowRewardedAd(platform::Ref<RewardedService> self,
                                                     std::shared_ptr<framework::IAdProvider> ad,
                                                     std::string placement,
                                                     framework::EventParameters extras,
                                                     std::function<void(bool)> onComplete) {
    bool watched = false;
    try {
        platform::Task<bool> show = ad->ShowRewarded(placement, extras);
        watched = co_await show;
    } catch (const std::exception& e) {
        platform::Log::Errorf("[RewardedService] {0}: the rewarded video failed: {1}", placement,
                              e.what());
        watched = false;
    } catch (...) {
        platform::Log::Errorf("[RewardedService] {0}: the rewarded video failed", placement);
        watched = false;
    }
    // Outside the try block, so an exception thrown by the callback is not logged as a failed
    // video and cannot lead to a second call.
    if (onComplete)
        onComplete(watched);
    // The service may have gone during the wait; the caller still gets its answer and just the
    // count is skipped.
    if (watched && self && self->dataService)
        self->dataService->SetIAPDataWatchAdsCount();
}

}  // namespace game

/*
 * Holds an amount of gems in a reactive property and mirrors it to the preferences. Initialize
 * loads it, AddGem raises it within the remote capacity, and TransferGemsToThePlayer hands it to
 * the gem wallet and then resets it to zero. The thresholds are read from the configs on demand,
 * so the bank can become claimable or full while its amount stands still. Initialize has to come
 * first, since it finds the wallet service and the stored amount.
 */
#include "game/meta/piggy_bank/piggy_bank_service.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/logging/kesto_log.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/economy/game_configs.h"
#include "platform/core/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/ui/rect_transform.h"

namespace game {

void PiggyBankService::Initialize() {
    if (!currencyService)
        currencyService = Kesto::GetService<CurrencyService>();
    // The loaded amount is not held against the capacity: 80 stored under a capacity of 50 stays
    // 80 until the next AddGem.
    currentGemCount.SetValue(platform::Preferences::GetFloat(CURRENT_GEM_COUNT_KEY, 0));
}

float PiggyBankService::ClaimableGemCount() const {
    std::shared_ptr<GameConfigs> configs = Config<GameConfigs>();
    return configs ? configs->data.PiggyBankClaimableGemCount() : 0;
}

float PiggyBankService::MaxGemCount() const {
    std::shared_ptr<GameConfigs> configs = Config<GameConfigs>();
    return configs ? configs->data.PiggyBankMaxGemCount() : 0;
}

bool PiggyBankService::ClaimMultipleGems() const {
    std::shared_ptr<GameConfigs> configs = Config<GameConfigs>();
    return configs && configs->data.PiggyBankClaimMultiplierGems();
}

std::string PiggyBankService::ClaimMultiplierMessage() const {
    std::shared_ptr<GameConfigs> configs = Config<GameConfigs>();
    return configs ? configs->data.PiggyBankClaimMultiplierMessage() : std::string();
}

void PiggyBankService::AddGem(float amount) {
    if (amount < 0)
        throw std::out_of_range("amount: Should be more than zero");
    const float current = currentGemCount.Value();
    // Over a lowered capacity the room is negative: the bank is cut down to it.
    const float accepted = std::min(amount, MaxGemCount() - current);
    // Set before the property, so that a subscriber to the change already reads the matching
    // JustCollectedGemCount. With 90 of 100 in the bank and 25 offered it is min(25, 10) = 10.
    justCollectedGemCount = accepted;
    currentGemCount.SetValue(current + accepted);
    Save();
}

void PiggyBankService::ResetBank() {
    currentGemCount.SetValue(0);
    Save();
}

bool PiggyBankService::IsClaimable() const {
    return currentGemCount.Value() >= ClaimableGemCount();
}

bool PiggyBankService::IsFull() const {
    return currentGemCount.Value() >= MaxGemCount();
}

const std::string& PiggyBankService::GetPiggySprite() const {
    // Whole gems decide the picture: 0.5 still shows the empty sprite, and 39.9 against 40
    // compares as 39. Zero is tested first, so an empty bank keeps its sprite even when both
    // thresholds are 0.
    const auto c = static_cast<long long>(std::trunc(currentGemCount.Value()));
    if (c == 0)
        return EmptySprite;
    if (c < static_cast<long long>(std::trunc(ClaimableGemCount())))
        return NotClaimableSprite;
    if (c < static_cast<long long>(std::trunc(MaxGemCount())))
        return ClaimableSprite;
    return FullSprite;
}

float PiggyBankService::FillOf(float amount, float capacity) {
    // Written as a negation so that a NaN capacity also gives 0.
    if (!(capacity > 0))
        return 0;
    return std::clamp(amount / capacity, 0.0f, 1.0f);
}

bool PiggyBankService::TransferGemsToThePlayer(const platform::Transform* flowSpawner,
                                               std::function<void()> onComplete) {
    const float current = currentGemCount.Value();
    if (!IsClaimable()) {
        framework::KestoLog::Log(kLogTag, fmt::format("Not enough gem to claim. ({0}/{1})", current,
                                                      ClaimableGemCount()));
        return false;
    }
    KestoCurrency* gems =
        currencyService ? currencyService->GetCurrency(CurrencyService::Gems) : nullptr;
    if (!gems) {
        framework::KestoLog::LogE(kLogTag, "There is no gem wallet to pay the bank into");
        return false;
    }
    if (flowSpawner) {
        // One piece per 5 gems, rounded down and capped at 50: 44 gems give 8 pieces, 300 give 50.
        // The cap limits the pieces, not the amount paid.
        const auto pieces =
            static_cast<std::uint32_t>(std::trunc(std::min(current / kGemsPerPiece, kMaxPieces)));
        gems->AddCurrency(current, PositionInRoot(flowSpawner), std::move(onComplete), nullptr,
                          pieces, false);
    } else {
        gems->AddCurrency(current, false);
    }
    // Emptied after the amount is handed over; the refusals above return earlier and leave the
    // bank as it was.
    ResetBank();
    return true;
}

platform::Vector2 PiggyBankService::PositionInRoot(const platform::Transform* t) {
    if (!t)
        return {};
    const platform::Transform* root = t;
    while (root->parent())
        root = root->parent();
    auto* rootRect = root->gameObject()->GetComponent<platform::RectTransform>();
    auto* rect = t->gameObject()->GetComponent<platform::RectTransform>();
    if (!rootRect || !rect)
        return {};
    // Going through the screen point takes in the parents between the two rectangles. Subtracting
    // the root's centre below then moves the origin from its pivot to its middle.
    platform::Vector2 screen = rect->LocalPointToScreenPoint(rect->rect().center());
    platform::Vector2 local;
    if (!rootRect->ScreenPointToLocalPoint(screen, local))
        return {};
    return local - rootRect->rect().center();
}

void PiggyBankService::Save() {
    platform::Preferences::SetFloat(CURRENT_GEM_COUNT_KEY, currentGemCount.Value());
}

}  // namespace game

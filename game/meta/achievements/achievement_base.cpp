/*
 * Keeps an achievement's progress and its three flags in the preferences, with no copy in memory,
 * so each query reads the store. TrySetProgress moves it from open to pending, ClaimReward pays
 * and moves it to claimed, and FlowCompleted is called afterwards to tell listeners that the claim
 * has been shown.
 */
#include "game/meta/achievements/achievement_base.h"

#include <cctype>

#include <fmt/format.h>

#include "game/foundation/services/kesto.h"
#include "game/foundation/text/string_extensions.h"
#include "game/meta/achievements/achievement_service.h"
#include "game/meta/economy/currency_service.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"

namespace game {

using platform::Preferences;

std::string AchievementBase::Description() const {
    return fmt::format("{} {} {} ", prefix, target, postfix);
}

// Changing these steps or an authored key cuts an achievement off from its saved state. Keys that
// differ only in case or white space, such as "Watch Ads1" and "watchads1", share one record.
std::string AchievementBase::StoreKey(const char* name) const {
    std::string escaped = StringExtensions::EscapeURL(StringExtensions::RemoveAllWhiteSpaces(key));
    // The unsigned char step matters because tolower is undefined for negative char values.
    for (char& c : escaped)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return fmt::format("{}{}.{}", kKeyPrefix, escaped, name);
}

float AchievementBase::Progress() const {
    return Preferences::GetFloat(StoreKey("Progress"), 0);
}
bool AchievementBase::IsCompleted() const {
    return Flag("IsCompleted");
}
bool AchievementBase::IsPendingClaim() const {
    return Flag("IsPendingClaim");
}
bool AchievementBase::IsClaimed() const {
    return Flag("IsClaimed");
}

bool AchievementBase::Flag(const char* name) const {
    return Preferences::GetInt(StoreKey(name), 0) == 1;
}

void AchievementBase::SetFlag(const char* name, bool value) {
    Preferences::SetInt(StoreKey(name), value ? 1 : 0);
}

// IsCompleted stays set after the claim, so progress remains frozen then too. With a target of 10,
// storing 9.5 leaves both flags at 0, while 10 sets both.
void AchievementBase::TrySetProgress(float progress) {
    if (IsCompleted() || IsPendingClaim())
        return;
    Preferences::SetFloat(StoreKey("Progress"), progress);
    const bool completed = Progress() >= static_cast<float>(target);
    SetFlag("IsCompleted", completed);
    SetFlag("IsPendingClaim", completed);
    // Sent after the flags are stored, so a listener that queries the achievement already sees it
    // pending.
    if (completed)
        onPendingClaim.Emit();
}

bool AchievementBase::ClaimReward(int multiplier) {
    if (IsClaimed()) {
        platform::Log::Warningf("AchievementBase: the reward of \"{}\" was claimed already", key);
        return false;
    }
    platform::Ref<CurrencyService> currencies = Kesto::GetService<CurrencyService>();
    KestoCurrency* wallet = currencies ? currencies->GetCurrency(currencyKey) : nullptr;
    if (!wallet) {
        platform::Log::Errorf(
            "AchievementBase: \"{}\" names the wallet \"{}\", which does not exist; the "
            "reward stays to be claimed",
            key, currencyKey);
        return false;
    }
    // Paid first: the claim is stored only once the wallet holds the reward.
    wallet->AddCurrency(reward * multiplier, _sender);
    SetFlag("IsPendingClaim", false);
    SetFlag("IsClaimed", true);
    return true;
}

// Pays nothing itself; listeners run before the service looks for remaining claims.
void AchievementBase::FlowCompleted() {
    onClaimReward.Emit();
    onClaimRewardCompleted.Emit();
    if (platform::Ref<AchievementService> service = Kesto::GetService<AchievementService>())
        service->CheckHasPendingClaim();
}

// The quoted names must match the authored data; the table is built once, on the first call.
const framework::JsonFields<AchievementBase>& AchievementBase::Fields() {
    static const framework::JsonFields<AchievementBase> fields{
        {"key", &AchievementBase::key},
        {"title", &AchievementBase::title},
        {"prefix", &AchievementBase::prefix},
        {"postfix", &AchievementBase::postfix},
        {"icon", &AchievementBase::icon},
        {"target", &AchievementBase::target},
        {"currencyKey", &AchievementBase::currencyKey},
        {"reward", &AchievementBase::reward},
    };
    return fields;
}

}  // namespace game

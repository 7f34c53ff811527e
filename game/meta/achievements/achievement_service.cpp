/*
 * Drives achievements from the player data. A data update copies each counter into the reactive
 * property of its kind; that property's subscription passes the count to the achievements of the
 * same kind and then refreshes the pending-claim flag. Initialize first builds the list in use and
 * the per-kind lists, then connects, then makes a first copy. The achievement objects are shared
 * with the settings, so progress set here shows through either list.
 */
#include "game/meta/achievements/achievement_service.h"

#include "game/foundation/player/data_service.h"
#include "game/meta/achievements/achievement_section.h"
#include "game/meta/economy/currency_service.h"
#include "platform/core/log.h"

namespace game {

// Holds no state: it maps a kind to one getter. A new kind needs a case here, or its counter stays
// at 0. As the switch has no default, compilers can warn about a missing case.
int AchievementService::ReadCounter(const DataService& data, AchievementKind kind) {
    switch (kind) {
        case AchievementKind::WatchAdCount:
            return data.GetIAPDataWatchAdsCount();
        case AchievementKind::SkipItCount:
            return data.GetIAPDataSpendSkipItTicketCount();
        case AchievementKind::SpinSlotCount:
            return data.GetMetaDataSpinSlotCount();
        case AchievementKind::SpinWheelCount:
            return data.GetMetaDataSpinWheelCount();
        case AchievementKind::OpenChestCount:
            return data.GetMetaDataOpenChestCount();
        case AchievementKind::GetShieldCount:
            return data.GetMetaDataGetShieldCount();
        // The skin kinds share one getter and differ only in the unlock type they pass, for
        // example RareSkinCount counts the skins unlocked by Score.
        case AchievementKind::BasicSkinCount:
            return data.GetSkinDataXSkinCount(UnlockType::Gems);
        case AchievementKind::RareSkinCount:
            return data.GetSkinDataXSkinCount(UnlockType::Score);
        case AchievementKind::EpicSkinCount:
            return data.GetSkinDataXSkinCount(UnlockType::Key);
        case AchievementKind::PlanetSkinCount:
            return data.GetSkinDataXSkinCount(UnlockType::Planets);
        case AchievementKind::RocketSkinCount:
            return data.GetSkinDataXSkinCount(UnlockType::Rockets);
        case AchievementKind::CompleteLevelCount:
            return data.GetSagaDataLevelCount();
        case AchievementKind::CollectKestoCount:
            return data.GetSagaDataCollectKestoCount();
        case AchievementKind::CollectKeyCount:
            return data.GetSagaDataCollectKeyCount();
        case AchievementKind::CompleteHardLevelCount:
            return data.GetSagaDataCompletedHardLevelCount();
        case AchievementKind::TotalScoreCount:
            return data.GetEndlessDataTotalScoreCount();
        case AchievementKind::DailyBestCount:
            return data.GetEndlessDataDailyBestCount();
        case AchievementKind::AllTimeBestCount:
            return data.GetEndlessDataAllTimeBestCount();
        case AchievementKind::EnterFeverModeCount:
            return data.GetEndlessDataEnterFeverModeCount();
        case AchievementKind::IceTileBreakCount:
            return data.GetTileDataIceBreakCount();
        case AchievementKind::WoodTileBreakCount:
            return data.GetTileDataWoodBreakCount();
        case AchievementKind::MetalTileBreakCount:
            return data.GetTileDataMetalBreakCount();
        case AchievementKind::DefaultTileBreakCount:
            return data.GetTileDataDefaultBreakCount();
        case AchievementKind::IronTileBreakCount:
            return data.GetTileDataIronBreakCount();
        case AchievementKind::MoveableTileBreakCount:
            return data.GetTileDataMoveableBreakCount();
        case AchievementKind::CollectLetterCount:
            return data.GetTileDataCollectLetterCount();
        case AchievementKind::CollectWordCount:
            return data.GetTileDataCollectWordCount();
        case AchievementKind::PlayEndlessCount:
            return data.GetEndlessDataPlayEndlessCount();
    }
    // Reached only for a value that is none of the cases above.
    return 0;
}

// Order matters here: the per-kind lists must be filled before the first copy, because the
// subscriptions walk them. An absent set only logs a warning and the service goes on with an empty
// list.
void AchievementService::Initialize() {
    const auto& sets = Kesto::Settings()->Section<AchievementSection>().achievementSets;
    if (sets.empty() || !sets.front())
        platform::Log::Warning("AchievementService: the settings hold no achievement set");
    // A reward must have somewhere to go: an achievement whose wallet does not exist
    // could be claimed for nothing, so it is left out of the set in use.
    platform::Ref<CurrencyService> currencies = Kesto::GetService<CurrencyService>();
    if (!sets.empty() && sets.front()) {
        for (const std::shared_ptr<AchievementBase>& a : sets.front()->achievements) {
            if (!a)
                continue;
            // With no currency service at all, every achievement is left out, each with its own
            // error.
            if (!currencies || !currencies->GetCurrency(a->currencyKey)) {
                platform::Log::Errorf(
                    "AchievementService: \"{}\" names the wallet \"{}\", which does not exist; "
                    "left out",
                    a->key, a->currencyKey);
                continue;
            }
            // Both lists get the same object, and null entries were skipped above, so the loops
            // further down use the pointers without a check.
            _achievementSet->achievements.push_back(a);
            byKind[static_cast<std::size_t>(a->Kind())].push_back(a);
        }
    }

    _dataService = Kesto::GetService<DataService>();
    // The achievements stay listed without a data service, but nothing moves their progress.
    if (!_dataService) {
        platform::Log::Error("AchievementService: there is no data service to follow");
        return;
    }
    // The callback holds a bare this, so EndSubscriptions has to cut the connection before the
    // service goes away.
    dataToken = _dataService->OnDataUpdated().Connect([this] { CopyCounters(); });
    listening = true;
    // Kinds double as array indexes, so their values must run from 0 to kAchievementKindCount - 1
    // without gaps.
    for (int k = 0; k < kAchievementKindCount; ++k) {
        auto kind = static_cast<AchievementKind>(k);
        counterSubscriptions.push_back(counters[static_cast<std::size_t>(k)].Subscribe(
            [this, kind](const int& count) { CheckKind(kind, count); }));
    }
    // Takes in what the data service already holds, rather than waiting for its next update. It
    // comes after the subscriptions so that they see the values it brings.
    CopyCounters();
}

void AchievementService::CopyCounters() {
    if (!_dataService)
        return;
    for (int k = 0; k < kAchievementKindCount; ++k)
        counters[static_cast<std::size_t>(k)].SetValue(
            ReadCounter(*_dataService, static_cast<AchievementKind>(k)));
}

// Each achievement of the kind gets the same count and judges it by its own target: at 5, one with
// target 5 completes while one with target 10 stays open. The flag is refreshed after the loop,
// when all of them are up to date.
void AchievementService::CheckKind(AchievementKind kind, int count) {
    for (const std::shared_ptr<AchievementBase>& a : byKind[static_cast<std::size_t>(kind)])
        a->TrySetProgress(static_cast<float>(count));
    CheckHasPendingClaim();
}

void AchievementService::CheckHasPendingClaim() {
    hasPendingClaim.SetValue(IsAnyPendingClaim());
}

bool AchievementService::IsAnyPendingClaim() const {
    for (const std::shared_ptr<AchievementBase>& a : _achievementSet->achievements)
        if (a->IsPendingClaim())
            return true;
    return false;
}

// Splits the list in one pass and joins the three parts, which keeps the authored order inside
// each. For A open, B pending, C claimed and D pending the result is B, D, A, C.
std::vector<std::shared_ptr<AchievementBase>> AchievementService::CombineAchievements() const {
    std::vector<std::shared_ptr<AchievementBase>> pending, open, claimed;
    for (const std::shared_ptr<AchievementBase>& a : _achievementSet->achievements) {
        if (a->IsPendingClaim())
            pending.push_back(a);
        else if (a->IsClaimed())
            claimed.push_back(a);
        else
            open.push_back(a);
    }
    pending.insert(pending.end(), open.begin(), open.end());
    pending.insert(pending.end(), claimed.begin(), claimed.end());
    return pending;
}

// May run twice, as both disabling and de-initializing call it; the second time listening is false
// and the data connection is left alone. If the data service is already gone there is nothing to
// disconnect from, and only the flag is cleared.
void AchievementService::EndSubscriptions() {
    counterSubscriptions.clear();
    if (listening && _dataService)
        dataToken.Disconnect();
    listening = false;
}

void AchievementService::OnDisable() {
    EndSubscriptions();
}

void AchievementService::DeInitialize() {
    EndSubscriptions();
}

}  // namespace game

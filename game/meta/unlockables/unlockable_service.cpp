/*
 * Keeps the skin catalogue in memory and its player state in the preferences. The catalogue must
 * be set before Initialize, which restores the selection, overlays configured prices and raises
 * the flags from stored keys. An unlock writes its key first, then refreshes the flags and the
 * per-type counts, and finally announces whether a gem skin is affordable. Most queries read the
 * flags in the records, while IsUnlocked and IsPendingClaim read the preferences directly.
 */
#include "game/meta/unlockables/unlockable_service.h"

#include <algorithm>
#include <string>

#include "game/foundation/audio/sound_service.h"
#include "game/foundation/config/i_skin_configs.h"
#include "game/foundation/extensions/sequence_extensions.h"
#include "game/foundation/player/data_service.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/wheels/skin_look_images.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"
#include "sdk/haptics/haptics.h"

namespace game {
namespace {

// For example, "ruby" is stored under "unlockable.ruby". Changing the prefix would make existing
// unlocks unreadable.
std::string UnlockedKey(std::string_view id) {
    return std::string(UnlockableService::kUnlockedKeyPrefix).append(id);
}

// A separate prefix lets a skin have a pending claim and an unlock stored independently, as
// "pendingClaim.comet" and "unlockable.comet".
std::string PendingKey(std::string_view id) {
    return std::string(UnlockableService::kPendingClaimKeyPrefix).append(id);
}

}  // namespace

void UnlockableService::Initialize() {
    BaseService::Initialize();
    // The first record is used when no selection has been saved yet.
    const std::string defaultId = unlockables.empty() ? std::string() : unlockables.front().Id;
    const std::string selectedId =
        platform::Preferences::GetString(selectedUnlockableSaveKey, defaultId);
    // This is a copy, so later changes to the catalogue's prices and flags do not reach it. An
    // unknown id yields the empty record; the saved id is left as it is and no selection signal is
    // raised.
    selectedUnlockable = Find(selectedId);
    if (selectedUnlockable.IsEmpty() && !unlockables.empty())
        platform::Log::Warning("[UnlockableService] The stored skin \"" + selectedId +
                               "\" is not in the catalogue; no skin is selected.");
    ApplyPrices();
    CheckUnlockableStatus();
}

// Listeners are dropped before the base class shuts down, so none of them is called by these
// signals afterwards.
void UnlockableService::DeInitialize() {
    onUnlockableSelected.DisconnectAll();
    onUnlockableGemAvailabilityChange.DisconnectAll();
    BaseService::DeInitialize();
}

// The list prices the catalogue's first records by position. It runs to the shorter of
// the two lists: a longer list has nothing to price past the catalogue's end.
void UnlockableService::ApplyPrices() {
    const bool hasGemSkin = std::any_of(unlockables.begin(), unlockables.end(), [](const auto& u) {
        return u.UnlockType == game::UnlockType::Gems;
    });
    if (!hasGemSkin)
        return;
    std::shared_ptr<ISkinConfigs> configs = Config<ISkinConfigs>();
    if (!configs)
        return;
    const std::vector<float> prices = configs->SkinBasicPrices();
    if (prices.size() > unlockables.size())
        platform::Log::Warning("[UnlockableService] The skin price list has " +
                               std::to_string(prices.size()) + " prices for " +
                               std::to_string(unlockables.size()) +
                               " skins; the extra prices are ignored.");
    // Prices {0, 120, 180} would give classic 0, ruby 120 and mint 180, while ocean keeps its
    // authored 200.
    const std::size_t count = std::min(prices.size(), unlockables.size());
    for (std::size_t j = 0; j < count; ++j)
        unlockables[j].price = prices[j];
}

// Looks the service up on first use and keeps the reference. If none is registered the result is
// null and the next call tries again, so callers must check it.
DataService* UnlockableService::Data() {
    if (!_dataService)
        _dataService = Kesto::GetService<DataService>();
    return _dataService.Get();
}

UnlockableData UnlockableService::Find(std::string_view id) const {
    for (const UnlockableData& u : unlockables)
        if (u.Id == id)
            return u;
    return {};
}

// Only the stored key counts here. A skin unlocked by authoring has its flag set but may have no
// key, so WheelSkins tests both.
bool UnlockableService::IsUnlocked(std::string_view id) const {
    return platform::Preferences::GetInt(UnlockedKey(id), 0) > 0;
}

bool UnlockableService::IsPendingClaim(std::string_view id) const {
    return platform::Preferences::GetInt(PendingKey(id), 0) > 0;
}

// The key has to be written before the status check, because that check raises the catalogue's
// flag by reading it. The signal comes last so that its value reflects the new unlock. Neither the
// selection nor a pending claim is changed.
void UnlockableService::Unlock(const UnlockableData& unlockable, bool playHaptic) {
    platform::Preferences::SetInt(UnlockedKey(unlockable.Id), 1);
    if (playHaptic)
        sdk::Haptics::PlayPreset(sdk::HapticPreset::LightImpact);
    CheckUnlockableStatus();
    // Working out the value needs config and currency lookups, so it is skipped when nobody
    // listens.
    if (onUnlockableGemAvailabilityChange.HasConnections())
        onUnlockableGemAvailabilityChange.Emit(HasAvailableUnlockableWithGem());
}

// The selection is saved and replaced before the signal, so a listener that asks for the selected
// skin already gets the new one.
void UnlockableService::UnlockableSelected(const UnlockableData& unlockable) {
    platform::Preferences::SetString(selectedUnlockableSaveKey, unlockable.Id);
    selectedUnlockable = unlockable;
    if (platform::Ref<SoundService> sounds = Kesto::GetService<SoundService>())
        sounds->Play("Unlock");
    // The argument may refer to selectedUnlockable itself. Emitting a local copy keeps the look
    // stable for the remaining listeners if one of them selects another skin.
    const SkinLook skin = unlockable.Skin;
    onUnlockableSelected.Emit(skin);
}

// Writes only the key; the record's flag follows at the next CheckUnlockableStatus, and the flag
// is what the pending claim queries read.
void UnlockableService::AddPendingClaim(const UnlockableData& unlockable) {
    platform::Preferences::SetInt(PendingKey(unlockable.Id), 1);
}

void UnlockableService::TryRemovePendingClaim(UnlockableData& data) {
    if (!IsPendingClaim(data.Id))
        return;
    data.isPendingClaim = false;
    platform::Preferences::DeleteKey(PendingKey(data.Id));
}

// Flags are only raised here, never lowered: an authored unlock needs no stored key.
void UnlockableService::CheckUnlockableStatus() {
    for (UnlockableData& u : unlockables) {
        u.IsUnlocked = u.IsUnlocked || IsUnlocked(u.Id);
        u.isPendingClaim = u.isPendingClaim || IsPendingClaim(u.Id);
    }
    // The flags are already up to date at this point, so a missing data service only skips the
    // counts.
    DataService* data = Data();
    if (!data)
        return;
    for (game::UnlockType type :
         {game::UnlockType::Gems, game::UnlockType::Score, game::UnlockType::Key,
          game::UnlockType::Planets, game::UnlockType::Rockets}) {
        // Counts the whole catalogue afresh and passes a total, not an increment, so repeated
        // calls are harmless. With no stored unlocks, Gems gives 1 for the classic skin.
        const auto count = std::count_if(unlockables.begin(), unlockables.end(), [type](auto& u) {
            return u.UnlockType == type && u.IsUnlocked;
        });
        data->SetSkinDataXSkinCount(type, static_cast<int>(count));
    }
}

void UnlockableService::UnlockAllSkins() {
    // Each Unlock can run listeners, so the loop walks a copy that they cannot alter.
    const std::vector<UnlockableData> all = unlockables;
    for (const UnlockableData& u : all)
        Unlock(u, true);
}

bool UnlockableService::HasLockedUnlockable(game::UnlockType type) const {
    return std::any_of(unlockables.begin(), unlockables.end(),
                       [type](const auto& u) { return u.UnlockType == type && !u.IsUnlocked; });
}

bool UnlockableService::HasLockedPendingClaim() const {
    return std::any_of(unlockables.begin(), unlockables.end(), [](const auto& u) {
        return u.UnlockType == game::UnlockType::Score && !u.IsUnlocked && u.isPendingClaim;
    });
}

// Compares the balance with one configured cost, not with the records' own prices. Without a
// config the cost is 0, and without the gem currency the answer is false.
bool UnlockableService::HasAvailableUnlockableWithGem() const {
    if (!HasLockedUnlockable(game::UnlockType::Gems))
        return false;
    std::shared_ptr<ISkinConfigs> configs = Config<ISkinConfigs>();
    const double cost = configs ? configs->SkinGemCost() : 0;
    platform::Ref<CurrencyService> currencies = Kesto::GetService<CurrencyService>();
    KestoCurrency* gems = currencies ? currencies->GetCurrency(CurrencyService::Gems) : nullptr;
    return gems && gems->Currency() >= cost;
}

bool UnlockableService::HasAvailableUnlockableWithScore() const {
    return HasLockedUnlockable(game::UnlockType::Score);
}

bool UnlockableService::HasAvailableUnlockableWithKey() const {
    return HasLockedUnlockable(game::UnlockType::Key);
}

bool UnlockableService::HasAllPendingClaimSkins() const {
    return std::all_of(unlockables.begin(), unlockables.end(), [](const auto& u) {
        return u.UnlockType == game::UnlockType::Score && u.isPendingClaim;
    });
}

UnlockableData UnlockableService::GetAvailableUnlockable(game::UnlockType type) const {
    return SequenceExtensions::GetRandom(
        unlockables, [type](const auto& u) { return u.UnlockType == type && !u.IsUnlocked; });
}

UnlockableData UnlockableService::GetAvailableUnlockableWithScore() const {
    return GetAvailableUnlockable(game::UnlockType::Score);
}

UnlockableData UnlockableService::GetAvailableUnlockableWithKey() const {
    return GetAvailableUnlockable(game::UnlockType::Key);
}

// Uses the same condition as HasLockedPendingClaim, so a true answer there means there is a record
// to pick here.
UnlockableData UnlockableService::GetAvailablePendingClaim() const {
    return SequenceExtensions::GetRandom(unlockables, [](const auto& u) {
        return u.UnlockType == game::UnlockType::Score && !u.IsUnlocked && u.isPendingClaim;
    });
}

std::vector<WheelSkin> UnlockableService::WheelSkins() const {
    std::vector<WheelSkin> skins;
    skins.reserve(unlockables.size());
    for (const UnlockableData& u : unlockables)
        skins.push_back({u.Id, u.IsUnlocked || IsUnlocked(u.Id),
                         u.isPendingClaim || IsPendingClaim(u.Id),
                         u.UnlockType == game::UnlockType::Gems});
    return skins;
}

// Goes through Unlock, so the flags, counts and signal are updated as for any other unlock. An
// already unlocked skin also returns true; false means the id is not in the catalogue.
bool UnlockableService::UnlockWheelSkin(std::string_view id) {
    for (const UnlockableData& u : unlockables)
        if (u.Id == id) {
            Unlock(u, true);
            return true;
        }
    return false;
}

// The temporary record lives until Draw returns. An unknown id passes the empty look.
void UnlockableService::DrawWheelSkin(std::string_view id, platform::Transform* icon) {
    SkinLookImages::Draw(Find(id).Skin, icon);
}

}  // namespace game

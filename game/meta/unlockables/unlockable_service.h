// The skins: the authored catalogue, which skins are unlocked or parked as pending claims
// (in the preferences), the selected skin, and the queries the shop and the reward
// popups ask. Every route that unlocks or selects a skin goes through here.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/config/i_skin_configs.h"
#include "game/foundation/player/i_skin_source.h"
#include "game/foundation/services/base_service.h"
#include "game/meta/unlockables/unlockable_data.h"
#include "game/meta/wheels/i_wheel_skins.h"
#include "platform/core/signal.h"

namespace game {

class DataService;

class UnlockableService final : public BaseService<UnlockableService>,
                                public ISkinSource,
                                public IWheelSkins {
  public:
    static constexpr const char* selectedUnlockableSaveKey = "selectedUnlockableId";
    static constexpr const char* kUnlockedKeyPrefix = "unlockable.";
    static constexpr const char* kPendingClaimKeyPrefix = "pendingClaim.";

    int ExecutionOrder() const override { return -99; }
    void Initialize() override;
    void DeInitialize() override;

    // Authoring, before the service starts: the catalogue, first record the default.
    void SetUnlockables(std::vector<UnlockableData> catalogue) {
        unlockables = std::move(catalogue);
    }

    // The skin economy's remote values and the framework facade, for the shop.
    std::shared_ptr<ISkinConfigs> Configs() const { return Config<ISkinConfigs>(); }
    const std::shared_ptr<framework::IKestoFrameworkGateway>& Gateway() const { return gateway; }

    const std::vector<UnlockableData>& Unlockables() const { return unlockables; }
    const UnlockableData& SelectedUnlockable() const { return selectedUnlockable; }
    const SkinLook& SelectedSkin() const { return selectedUnlockable.Skin; }
    // The record of that id in the catalogue; the empty record when there is none.
    UnlockableData Find(std::string_view id) const;

    bool IsUnlocked(std::string_view id) const;
    bool IsPendingClaim(std::string_view id) const;
    void Unlock(const UnlockableData& unlockable, bool playHaptic);
    // Stores and announces the selection; it does not check that the skin is unlocked.
    void UnlockableSelected(const UnlockableData& unlockable);
    void AddPendingClaim(const UnlockableData& unlockable);
    // Clears the claim (and the given record's flag) when one is stored.
    void TryRemovePendingClaim(UnlockableData& data);
    void CheckUnlockableStatus();
    void UnlockAllSkins();

    bool HasAvailableUnlockableWithGem() const;
    bool HasAvailableUnlockableWithScore() const;
    bool HasAvailableUnlockableWithKey() const;
    // Locked gem skins, whatever the balance: what the shop's gem unlocks need.
    bool HasLockedUnlockable(game::UnlockType type) const;
    // Some locked score skin waits as a pending claim.
    bool HasLockedPendingClaim() const;
    bool HasAllPendingClaimSkins() const;
    // Uniform random picks; the empty record when nothing qualifies.
    UnlockableData GetAvailableUnlockableWithScore() const;
    UnlockableData GetAvailableUnlockableWithKey() const;
    UnlockableData GetAvailableUnlockable(game::UnlockType type) const;
    UnlockableData GetAvailablePendingClaim() const;

    // Raised with the new skin after every selection.
    platform::Sink<const SkinLook&> OnUnlockableSelected() override {
        return onUnlockableSelected.GetSink();
    }
    // Raised after every unlock with HasAvailableUnlockableWithGem().
    platform::Sink<bool> OnUnlockableGemAvailabilityChange() {
        return onUnlockableGemAvailabilityChange.GetSink();
    }
    const SkinLook& SelectedSkinLook() const override { return SelectedSkin(); }

    // The catalogue as the prize wheel sees it.
    std::vector<WheelSkin> WheelSkins() const override;
    bool UnlockWheelSkin(std::string_view id) override;
    void DrawWheelSkin(std::string_view id, platform::Transform* icon) override;

  private:
    void ApplyPrices();
    DataService* Data();

    std::vector<UnlockableData> unlockables;
    UnlockableData selectedUnlockable;
    platform::Ref<DataService> _dataService;
    platform::Signal<const SkinLook&> onUnlockableSelected;
    platform::Signal<bool> onUnlockableGemAvailabilityChange;
};

}  // namespace game

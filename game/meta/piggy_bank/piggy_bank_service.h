// The piggy bank: a second store of gems, filled at the end of a run up to a remote
// capacity and paid out into the gem wallet once it holds the claimable amount.
#pragma once

#include <functional>
#include <string>

#include "game/foundation/services/base_service.h"
#include "platform/core/math.h"
#include "platform/reactive/reactive_property.h"

namespace platform {
class Transform;
}

namespace game {

class CurrencyService;

class PiggyBankService final : public BaseService<PiggyBankService> {
  public:
    static constexpr const char* CURRENT_GEM_COUNT_KEY = "PiggyBank_CurrentGemCount";
    static constexpr const char* kLogTag = "PiggyBankService";
    static constexpr float kGemsPerPiece = 5;
    static constexpr float kMaxPieces = 50;

    // --- authored sprites (atlas names) ---
    std::string EmptySprite = "ring";
    std::string NotClaimableSprite = "circle";
    std::string ClaimableSprite = "circle";
    std::string FullSprite = "circle";

    void Initialize() override;

    // The remote thresholds, read at each use; 0 without a record.
    float ClaimableGemCount() const;
    float MaxGemCount() const;
    bool ClaimMultipleGems() const;
    std::string ClaimMultiplierMessage() const;

    // Subscribers hear the amount at once and then every change.
    const platform::IReadOnlyReactiveProperty<float>& CurrentGemCount() const {
        return currentGemCount;
    }
    float CurrentGems() const { return currentGemCount.Value(); }
    // What the last AddGem really added (negative when it cut the bank to a lowered cap).
    float JustCollectedGemCount() const { return justCollectedGemCount; }

    // Takes up to the room left; a negative amount throws std::out_of_range and changes
    // nothing.
    void AddGem(float amount);
    void ResetBank();
    bool IsClaimable() const;
    bool IsFull() const;
    const std::string& GetPiggySprite() const;
    // The fill of a bar for an amount: 0 for a capacity of 0 or below.
    static float FillOf(float amount, float capacity);

    // Pays the bank into the gem wallet when it is claimable: as a flight from the spawner
    // (onComplete when it lands), else a plain add; then empties the bank. Below the
    // claimable amount it logs and changes nothing. Returns whether it paid.
    bool TransferGemsToThePlayer(const platform::Transform* flowSpawner,
                                 std::function<void()> onComplete);

    // The centre of a rectangle in its root canvas, origin at the canvas centre: where
    // flights start.
    static platform::Vector2 PositionInRoot(const platform::Transform* t);

  private:
    void Save();

    platform::Ref<CurrencyService> currencyService;
    platform::ReactiveProperty<float> currentGemCount{0.0f};
    float justCollectedGemCount = 0;
};

}  // namespace game

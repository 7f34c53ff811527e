// The key chest: nine closed chests, each opened with one key to reveal a prize drawn
// without replacement from a fixed table (gem amounts and, while one is locked, a key
// skin). Out of keys, the player may refill three through a rewarded video or leave.
#pragma once

#include <string>
#include <vector>

#include "game/meta/chest/chest_button_handler.h"
#include "game/meta/unlockables/unlockable_data.h"
#include "game/ui/buttons/base_button.h"
#include "game/ui/hud/key_indicator_handler.h"
#include "game/ui/popups/base_popup.h"
#include "platform/core/connection.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"

namespace game {

class CurrencyService;
class UnlockableService;

class ChestPopup final : public BasePopup {
  public:
    static constexpr int kSkinPrize = -1;
    static constexpr int kRefillKeys = 3;
    static constexpr const char* kOutOfKeysText = "Get More Keys First";

    // --- set by the template ---
    std::vector<platform::Ref<ChestButtonHandler>> buttons;
    platform::Ref<KeyIndicatorHandler> keyIndicator;
    platform::Ref<platform::Transform> rewardImage;  // the best prize is drawn under it
    platform::Ref<BaseButton> moreKeysButton;
    platform::Ref<BaseButton> noThanksButton;
    platform::Ref<BaseButton> continueButton;
    platform::Ref<platform::Transform> feedbackStartPosition;
    std::string bestRewardKestoSprite = "gem";

    // Opened from the meta screen's chest button: the refill asks its own placement.
    bool IsAppearedFromUI = false;

    void OnChestButtonClicked(ChestButtonHandler* button);
    void OnMoreKeysClicked();
    void OnNoThanksClicked();

    const std::vector<int>& Rewards() const { return rewards; }
    const UnlockableData& RewardData() const { return rewardData; }
    int KeyCount() const { return keyCount; }
    int TotalUsedKeys() const { return totalUsedKeys; }
    bool IsRefillInFlight() const { return refillInFlight; }

  protected:
    void Initialize() override;
    void PreAppear() override;

  private:
    void FetchUnlockableSkin();
    void Populate();
    int GetReward();
    void HideMoreKeysButton();
    void ShowMoreKeysButton();
    void ShowContinueButton();
    void MoreKeysSuccess();
    void ShowOutOfKeysToast();

    std::vector<int> rewards{-1, 25, 25, 25, 50, 50, 75, 75, 100};
    UnlockableData rewardData;
    int keyCount = 0;
    int totalUsedKeys = 0;
    bool _isOpened = false;
    bool refillInFlight = false;
    platform::Ref<UnlockableService> unlockableService;
    platform::Ref<CurrencyService> currencyService;
    std::vector<platform::Connection> chestConnections;
};

}  // namespace game

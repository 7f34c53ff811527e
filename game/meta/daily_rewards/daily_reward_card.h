// One day of the daily reward page: its caption and gifts, and the look of a claimed,
// the current (pulsing, with a dot) or an upcoming day; a day beyond the table shows
// locked. A tap claims the current day, else tells why it cannot.
#pragma once

#include <string>
#include <vector>

#include "game/meta/daily_rewards/daily_reward_day_data.h"
#include "game/ui/buttons/base_button.h"
#include "platform/core/component.h"
#include "platform/core/connection.h"
#include "platform/core/object.h"
#include "platform/render/color32.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class DailyRewardPopup;
class DailyRewardService;

class DailyRewardCard final : public platform::Component {
  public:
    static constexpr const char* kAlreadyClaimed = "Already\nClaimed";
    static constexpr const char* kComeBackTomorrow = "Come back\nTomorrow";
    static constexpr float kToastFontSize = 110;
    static constexpr float kToastSeconds = 1;
    static constexpr int kToastMaterial = 4;
    static constexpr float kClaimedAlpha = 0.6f;

    // --- set by the template ---
    bool canHaveMoreGifts = true;
    float giftSpacing = 126;  // between the centres of the shown gifts
    platform::Ref<platform::Text> dayText;
    std::vector<platform::Ref<platform::Image>> giftBoxes;  // the closed box of each slot
    platform::Ref<platform::GameObject> tick;
    platform::Ref<platform::GameObject> dailyDot;
    platform::Ref<platform::GameObject> lockMark;  // a day the table does not hold
    platform::Ref<platform::Image> cardImage;
    platform::Color32 completeCardColor;
    platform::Color32 currentCardColor;
    platform::Color32 upcomingCardColor;
    platform::Color32 lockedCardColor;
    platform::Color32 amountColor;         // the amounts on a resting card
    platform::Color32 currentAmountColor;  // on today's card
    std::vector<platform::Ref<platform::Image>> giftRevealImages;
    std::vector<platform::Color32> giftColors;  // the tint of each gift kind's icon
    std::vector<platform::Ref<platform::Text>> giftRevealRewardAmountTexts;
    platform::Ref<BaseButton> defaultButton;

    // The absolute day index the card shows.
    int Index = 0;

    // Fills the card with a day of the table (none: beyond the table, locked).
    void Init(const DailyRewardGiftData* day, DailyRewardService* service, DailyRewardPopup* popup);
    void RevealGift();
    void SetAsClaimable(bool isClaimable);
    void SetAsClaimed();
    void CheckTick(int due);
    // The card's tap: claims with multiplier 1 when it is the pending day.
    void Claim();
    // After a watched rewarded video: claims with the daily multiplier.
    void ClaimWithRewarded();
    void Reward(int multiplier);

    bool IsClickable() const { return isClickable; }
    bool IsClaimed() const { return isClaimed; }
    bool IsLocked() const { return isLocked; }

  protected:
    void OnDisable() override;
    void OnDestroy() override;

  private:
    bool ClaimAs(int multiplier, bool guarded);
    void Toast(const char* text);
    void StartPulse();
    void StopPulse();
    void PlayParticle();
    void RemoveClickHandler();

    DailyRewardService* dailyRewardService = nullptr;
    platform::Ref<DailyRewardPopup> dailyRewardPopup;
    std::vector<Gift> gifts;
    bool isClickable = false;
    bool isClaimed = false;
    bool isLocked = false;
    platform::Connection clickToken;
    bool hasClickHandler = false;
};

}  // namespace game

// The daily reward popup: the page of seven days holding the next gift, a plain claim
// and a claim multiplied after a rewarded video. Opened by the home screen's popup
// sequence and by the daily button.
#pragma once

#include <vector>

#include "game/ui/popups/base_popup.h"
#include "platform/core/connection.h"
#include "platform/ui/text.h"

namespace game {

class DailyRewardCard;
class DailyRewardService;

class DailyRewardPopup final : public BasePopup {
  public:
    static constexpr int kPageSize = 7;
    static constexpr float kHideDelay = 2;

    // --- set by the template ---
    platform::Ref<platform::Transform> toastFeedbackArea;
    platform::Ref<BaseButton> claim;
    platform::Ref<BaseButton> rewarded;
    platform::Ref<platform::Text> rewardedText;
    platform::Ref<BaseButton> closeButton;
    std::vector<platform::Ref<DailyRewardCard>> dailyRewardCards;

    // The first day of the page that holds day count c.
    static int PageStart(int dayCount) { return dayCount - dayCount % kPageSize; }

    void SetDailyRewardCards();
    void ClaimRegular();
    void ClaimWithRewarded();

    DailyRewardCard* CurrentDayCard() const { return currentDayCard.Get(); }
    DailyRewardService* Service() const { return dailyRewardService.Get(); }
    bool IsClicked() const { return isClicked; }
    void SetIsClicked(bool value) { isClicked = value; }
    int DailyMultiplier() const;
    // Whether the claim buttons are offered now.
    bool AreClaimButtonsShown() const;

  protected:
    void Initialize() override;
    void PreAppear() override;
    void OnDestroy() override;

  private:
    void OnPendClaim(bool pending);
    void PrepareClaimableDayCard();
    void SetClaimButtons(bool on);
    void RemoveButtonHandlers();

    platform::Ref<DailyRewardService> dailyRewardService;
    platform::Ref<DailyRewardCard> currentDayCard;
    platform::Connection pendSubscription;
    bool isClicked = false;
    bool buttonsOn = false;
    platform::Connection claimToken, rewardedToken, closeToken;
};

}  // namespace game

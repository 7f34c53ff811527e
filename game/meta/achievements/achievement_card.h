// One achievement in the achievement list: its description, a progress bar, the reward
// and, by state, the claim buttons (pending), the reward to come (open) or a claimed
// mark. A cell of the recycling list, so it is bound afresh to whichever achievement
// scrolls into view.
#pragma once

#include <memory>
#include <vector>

#include "game/meta/achievements/achievement_base.h"
#include "game/ui/buttons/base_button.h"
#include "platform/core/connection.h"
#include "platform/core/object.h"
#include "platform/render/color32.h"
#include "platform/ui/image.h"
#include "platform/ui/recycling_cell.h"
#include "platform/ui/text.h"

namespace game {

class AchievementScrollerContainer;

class AchievementCard final : public platform::RecyclingCell {
  public:
    // The areas of `buttons`.
    enum Area { ClaimArea = 0, ProgressArea = 1, ClaimedArea = 2, RewardedArea = 3 };
    static constexpr float kClaimWait = 0.8f;
    static constexpr float kScaleOutSeconds = 0.25f;

    // --- set by the template ---
    platform::Ref<platform::Transform> particlePosition;
    platform::Ref<platform::Image> iconImage;
    platform::Ref<platform::Image> iconParentImage;
    platform::Ref<platform::Image> cardBackground;
    std::vector<platform::Color32> cardBackgrounds;  // pending, open, claimed
    std::vector<platform::Color32> textColors;       // the description: live, claimed
    std::vector<platform::Ref<platform::Image>> grayScaledImages;
    platform::Ref<platform::Text> descriptionText;
    std::vector<platform::Ref<platform::GameObject>> buttons;  // by Area
    platform::Ref<BaseButton> claimButton;
    platform::Ref<BaseButton> rewardedButton;
    platform::Ref<platform::Image> progressBarFillImage;
    platform::Ref<platform::Image> progressBarBackground;
    float progressBarWidth = 400;
    std::vector<platform::Ref<platform::Text>> progressBarTexts;  // live, claimed
    std::vector<platform::Ref<platform::Text>> rewardAmountTexts;
    std::vector<platform::Color32> progressBarBgColors;    // live, claimed
    std::vector<platform::Color32> progressBarFillColors;  // pending, open, claimed
    std::vector<platform::Color32> iconParentColors;       // pending, open, claimed
    platform::Ref<platform::Text> rewardedText;
    platform::Ref<platform::Image> rewardIcon;                // where the reward's flight starts
    std::vector<platform::Ref<platform::Image>> rewardIcons;  // show the reward's currency
    float templateHeight = 220;

    // Binds the card to the achievement at its place in the list.
    void Initialize(AchievementScrollerContainer* container,
                    std::shared_ptr<AchievementBase> achievement);
    void Claim();
    void ClaimWithRewarded();
    void DecideButtonArea();

    const std::shared_ptr<AchievementBase>& Achievement() const { return _achievementBase; }
    bool IsClicked() const { return _isClicked; }
    // The progress shown: "{shown} / {target}" and the bar's fill from 0 to 1.
    float Fill() const { return fill; }

  protected:
    void OnDisable() override;

  private:
    void ClaimAs(int multiplier);
    void Unbind();
    void PlayBurst();
    void ApplyGreyScale(bool grey);
    platform::Vector2 RewardIconPosition() const;

    std::shared_ptr<AchievementBase> _achievementBase;
    platform::Ref<platform::Transform> _root;
    platform::Ref<AchievementScrollerContainer> _scrollerContainer;
    int _multiplier = 1;
    bool _isClicked = false;
    float fill = 0;
    platform::Connection reloadOnClaim;
    platform::Connection claimToken, rewardedToken;
    bool listening = false;
    bool flowPending = false;                  // paid, its scale-out not ended yet
    std::vector<platform::Color> imageColors;  // the grey-scaled images' own colours
};

}  // namespace game

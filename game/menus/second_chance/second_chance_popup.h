// The continue offer of a failed run worth saving: a 5 s countdown ring, a continue button
// paid through the rewarded gate and a No-thanks button that comes in late. Exactly one
// outcome closes it: continue bought, No-thanks, or the end of the countdown.
#pragma once

#include <functional>

#include "game/gameplay/feedback/score_table.h"
#include "game/gameplay/run/i_second_chance_offer.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/popups/base_popup.h"
#include "platform/core/connection.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/signal.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {

class SecondChancePopup final : public BasePopup {
  public:
    using HeaderMessageType = game::HeaderMessageType;

    static constexpr const char* tweenID = "secondchancepopup";
    static constexpr float seOffset = -45;
    static constexpr float ipadOffset = -80;
    static constexpr float kNoThanksDelay = 1.5f;
    static constexpr float kNoThanksFade = 0.65f;

    // --- set by the template ---
    float disappearTime = 5;
    platform::Ref<platform::CanvasGroup> noThanksButtonCG;
    platform::Ref<DefaultButton> noThanksButton;
    platform::Ref<DefaultButton> continueButton;
    platform::Ref<platform::Image> timeBar;
    platform::Ref<ScoreTable> scoreTable;
    platform::Ref<platform::RectTransform> group;
    platform::Ref<platform::GameObject> dailyBestSection;
    platform::Ref<platform::GameObject> allTimeBestSection;
    platform::Ref<platform::Text> dailyBestTmp;    // may be unset
    platform::Ref<platform::Text> allTimeBestTmp;  // may be unset

    // Makes the popup through the popup service, sets its header, hands it the accept
    // handler and shows it; false (logged) when there is no popup to show.
    static bool Open(HeaderMessageType kind, std::function<void()> onAccepted);

    // The vertical move of the content for a screen of height / width `ratio`.
    static float AspectOffset(float ratio);
    // The rewarded placement of a header kind.
    static const char* Placement(HeaderMessageType type);

    void SetHeaderMessage(HeaderMessageType type);
    HeaderMessageType LastHeaderMessageType() const { return _lastHeaderMessageType; }
    // Raised once, when the continue was bought.
    platform::Sink<> OnSecondChanceSuccessful() { return onSecondChanceSuccessful.GetSink(); }

    void ContinueButtonClicked();
    void NoThanksButtonClicked();
    // The single exit: the first call decides, every later one is ignored.
    void ClosePopup(bool canContinue);

    bool IsClicked() const { return isClicked; }
    bool IsClosed() const { return isClosed; }
    bool IsRewardPending() const { return isRewardPending; }

    // The backdrop does not close the offer: the run would be left without an end.
    void OnBackgroundTap() override {}

  protected:
    void Initialize() override;
    void PreAppear() override;
    void PostAppear() override;
    void PostDisappear() override;

  private:
    void OnRewardedResult(bool success);
    void KillTweens();

    HeaderMessageType _lastHeaderMessageType = HeaderMessageType::None;
    platform::Signal<> onSecondChanceSuccessful;
    bool isClicked = false;
    bool isClosed = false;
    bool isRewardPending = false;
    platform::Tween countdown;
    platform::Tween noThanksFade;
    platform::Connection accepted;
};

}  // namespace game

// The fortune-wheel popup: the prize wheel filled from the meta configuration, one free
// spin each time the "FortuneWheel" countdown has run out, otherwise a spin for a skip-it
// ticket or a rewarded video through the rewarded gate, and the payout of the slice won.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/save/timer_object.h"
#include "game/meta/wheels/i_wheel_skins.h"
#include "game/meta/wheels/picker_wheel.h"
#include "game/ui/buttons/base_button.h"
#include "game/ui/popups/base_popup.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/async/task.h"
#include "platform/core/connection.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/render/color32.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class CurrencyService;
class RewardedService;
class TimerService;

class SpinWheelPopup final : public BasePopup {
  public:
    static constexpr const char* kTimerId = "FortuneWheel";
    static constexpr float kFadeSeconds = 0.6f;

    enum class State { Free, Ticket, Rewarded, Unavailable };

    // The spin button's look in one state.
    struct SpinFace {
        std::string sprite;  // atlas icon
        std::string label;
        platform::Color32 colour;
    };

    // --- set by the template ---
    std::vector<platform::Ref<platform::Transform>> m_noThanksButtonPosition;  // free; others
    platform::Ref<BaseButton> m_noThanksButton;
    SpinFace m_freeRewardSprite;
    SpinFace m_paidRewardSprite;
    SpinFace m_ticketRewardSprite;
    platform::Ref<PickerWheel> m_pickerWheel;
    platform::Ref<BaseButton> m_spinRewardButton;
    platform::Ref<platform::CanvasGroup> spinButtonGroup;
    platform::Ref<platform::Image> spinButtonTop;
    platform::Ref<platform::Image> spinButtonIcon;
    platform::Ref<platform::Text> spinButtonLabel;
    platform::Ref<platform::CanvasGroup> m_loadingButton;
    platform::Ref<platform::CanvasGroup> ticketPanel;
    platform::Ref<platform::Image> reflector;
    platform::Ref<platform::Text> m_nextSpinText;
    platform::Ref<platform::Text> m_ticketCountText;
    platform::Ref<platform::GameObject> countdownGroup;
    platform::Ref<platform::GameObject> unavailableGroup;  // shown when the wheel has no slices
    // Where a won skin is unlocked; the registered implementation when unset.
    InterfaceRef<IWheelSkins> skins;

    // "Next spin in 01:02:05": whole hours (two digits at least), minutes, seconds.
    static std::string CountdownText(int remainingSeconds);
    // "1 Ticket", "0 Tickets", "3 Tickets".
    static std::string TicketLabel(int count);

    void OnCloseButtonPressed();
    void OnBackgroundTap() override { OnCloseButtonPressed(); }
    // Applies the free, ticket or rewarded state for the countdown's remaining seconds.
    void UpdateState(int timerObjectRemainingTime);
    void UpdateTicketCount();
    // What a tap on the spin button does: nothing while a spin or a gate runs.
    void OnSpinButtonClicked();

    State CurrentState() const { return state; }
    bool IsSpinning() const { return _isSpinning; }
    // The gate (a ticket being spent or a video) has not answered yet.
    bool IsGatePending() const { return gatePending; }
    int TicketCount() const { return _ticketCount; }
    const std::shared_ptr<TimerObject>& Timer() const { return _timerObject; }

  protected:
    void Initialize() override;
    void PreAppear() override;
    void PostDisappear() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    static platform::Task<void> CreateTimers(platform::Ref<SpinWheelPopup> self, int duration,
                                             platform::CancellationToken token);
    void StartCreateTimers(int duration);
    void ApplyFace(const SpinFace& face);
    void MoveNoThanks(std::size_t anchor);
    void BeginSpinUi();
    void RestoreIdleUi();
    // The buttons and panels a spin takes away and the idle screen gives back.
    void SetSpinControls(bool usable);
    void FreeSpin();
    void TicketSpin();
    void RewardedSpin();
    void SpinTheWheel();
    void OnSpinEnd(const WheelPiece& piece);
    void AssignGifts(const WheelPiece& wheelPiece);
    void WheelPieceAnimation(const WheelPiece& targetWheelPiece);
    void DecreaseTicket();
    void CancelToken();
    void AssignEvents(bool isEnable);
    void OnTimerObjectUpdated(const TimerObject& signal);
    framework::EventParameters Extras() const;
    int RemainingTime() const;

    platform::Ref<TimerService> TimerServiceRef();
    platform::Ref<CurrencyService> CurrencyServiceRef();
    platform::Ref<RewardedService> RewardedServiceRef();

    std::shared_ptr<TimerObject> _timerObject;
    std::optional<platform::CancellationTokenSource> _cancellationTokenSource;
    int _ticketCount = 0;
    bool _isTimerActive = false;
    bool _isSpinning = false;
    bool _isEventAdded = false;
    bool gatePending = false;
    bool observing = false;
    State state = State::Free;
    std::function<void()> spinAction;
    platform::Connection timerToken;
    double observedTickets = -1;
    std::size_t observedSiblings = 0;
    platform::Vector3 wheelScale{1, 1, 1};
    platform::Vector3 wheelPosition{};
    float backgroundAlpha = 1;
    platform::Ref<TimerService> _timerService;
    platform::Ref<CurrencyService> _currencyService;
    platform::Ref<RewardedService> _rewardedService;
};

}  // namespace game

/*
 * Runs the fortune wheel's popup: it decides how the next spin is paid for, turns the wheel and
 * hands out the prize. A shared timer drives UpdateState, which picks a free, ticket or rewarded
 * spin and stores it in spinAction for the button to run. Ticket and rewarded spins pass through
 * the rewarded gate first, and all three meet in SpinTheWheel and end in OnSpinEnd. The flags
 * _isSpinning and gatePending keep taps and timer updates from disturbing a spin under way.
 */
#include "game/meta/fortune_wheel/spin_wheel_popup.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/foundation/services/kesto.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/economy/game_configs.h"
#include "game/meta/economy/kesto_currency.h"
#include "game/meta/rewarded/rewarded_service.h"
#include "game/meta/timers/timer_service.h"
#include "platform/async/task_exceptions.h"
#include "platform/async/tasks.h"
#include "platform/core/log.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {

// --- texts ---

std::string SpinWheelPopup::CountdownText(int remainingSeconds) {
    // Negative time is shown as zero. Hours are not wrapped into days: 3725 seconds gives 01:02:05
    // and 86400 gives 24:00:00.
    const int s = std::max(remainingSeconds, 0);
    return fmt::format("Next spin in {:02}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60);
}

std::string SpinWheelPopup::TicketLabel(int count) {
    return fmt::format("{} Ticket{}", count, count == 1 ? "" : "s");
}

// --- services ---

platform::Ref<TimerService> SpinWheelPopup::TimerServiceRef() {
    // Looked up on first use and kept; while the service is missing, the next call tries again.
    // The two getters below work the same way.
    if (!_timerService)
        _timerService = Kesto::GetService<TimerService>();
    return _timerService;
}

platform::Ref<CurrencyService> SpinWheelPopup::CurrencyServiceRef() {
    if (!_currencyService)
        _currencyService = Kesto::GetService<CurrencyService>();
    return _currencyService;
}

platform::Ref<RewardedService> SpinWheelPopup::RewardedServiceRef() {
    if (!_rewardedService)
        _rewardedService = Kesto::GetService<RewardedService>();
    return _rewardedService;
}

framework::EventParameters SpinWheelPopup::Extras() const {
    return RewardedService::CurrentLevelExtras();
}

int SpinWheelPopup::RemainingTime() const {
    // Zero also covers the case of no timer object, and UpdateState takes zero as a free spin.
    return _timerObject ? _timerObject->RemainingTime() : 0;
}

// --- opening and closing ---

void SpinWheelPopup::Initialize() {
    BasePopup::Initialize();
    if (BaseButton* spin = m_spinRewardButton.Get()) {
        // The callback holds a checked reference, not this, because the click event could outlive
        // the popup.
        platform::Ref<SpinWheelPopup> self(this);
        spin->OnPointerClickEvent()
            .Connect([self] {
                if (self)
                    self->OnSpinButtonClicked();
            })
            .BindTo(*spin);
    }
    if (BaseButton* noThanks = m_noThanksButton.Get()) {
        platform::Ref<SpinWheelPopup> self(this);
        noThanks->OnPointerClickEvent()
            .Connect([self] {
                if (self)
                    self->OnCloseButtonPressed();
            })
            .BindTo(*noThanks);
    }
}

void SpinWheelPopup::PreAppear() {
    BasePopup::PreAppear();
    if (platform::Ref<DataService> data = GetDataService())
        data->SetIsShownWheelPopup(true);
    observing = true;
    // No real balance is -1, so the first Update sees a change and refreshes the label.
    observedTickets = -1;
    // The zero is used only if the service has no wheel timer yet; a running countdown is kept.
    // The work finishes some frames later, after the rest of this method.
    StartCreateTimers(0);
    AssignEvents(true);
    UpdateTicketCount();
    if (backgroundButton)
        backgroundButton->SetInteractable(true);

    std::shared_ptr<GameConfigs> configs = injected.Record<GameConfigs>();
    std::vector<FortuneWheelData> slices =
        configs ? configs->data.FortuneWheelRewardSettings().fortuneWheelDataList
                : std::vector<FortuneWheelData>{};
    if (m_pickerWheel) {
        if (!skins)
            skins = Kesto::FindImplementation<IWheelSkins>();
        if (!m_pickerWheel->skins)
            m_pickerWheel->skins = skins;
        m_pickerWheel->AssignDatas(std::move(slices));
    }
    // Checked after the slices are assigned, so a missing wheel, missing configuration and an
    // empty list all end here.
    if (!m_pickerWheel || !m_pickerWheel->HasPieces()) {
        // Nothing to win: the popup says so and offers only the way out.
        state = State::Unavailable;
        spinAction = nullptr;
        if (m_spinRewardButton)
            m_spinRewardButton->gameObject()->SetActive(false);
        if (ticketPanel)
            ticketPanel->gameObject()->SetActive(false);
        if (countdownGroup)
            countdownGroup->SetActive(false);
        if (unavailableGroup)
            unavailableGroup->SetActive(true);
        MoveNoThanks(0);
    }
}

void SpinWheelPopup::PostDisappear() {
    // Stops a CreateTimers run that is still waiting, so it does not update a popup that has
    // closed.
    CancelToken();
    BasePopup::PostDisappear();
}

void SpinWheelPopup::OnDisable() {
    AssignEvents(false);
    BasePopup::OnDisable();
}

void SpinWheelPopup::OnDestroy() {
    AssignEvents(false);
    CancelToken();
    BasePopup::OnDestroy();
}

void SpinWheelPopup::OnCloseButtonPressed() {
    if (_isSpinning)
        return;  // the prize is paid at the end of the turn
    Disappear(0.2f);
}

void SpinWheelPopup::Update() {
    BasePopup::Update();
    // Nothing is watched until PreAppear has run once.
    if (!observing)
        return;
    // The ticket balance, and staying drawn above panels added later to the canvas.
    if (platform::Ref<CurrencyService> currencies = CurrencyServiceRef())
        if (KestoCurrency* tickets = currencies->GetCurrency(CurrencyService::SkipItTickets))
            if (tickets->Currency() != observedTickets) {
                // Only the count and its label follow at once. The button's face and action change
                // with the next UpdateState.
                observedTickets = tickets->Currency();
                UpdateTicketCount();
            }
    if (platform::Transform* parent = transform()->parent()) {
        const std::size_t siblings = parent->childCount();
        // Moving to the end only when the number of siblings changes avoids reordering the canvas
        // in every frame.
        if (siblings != observedSiblings) {
            observedSiblings = siblings;
            transform()->SetAsLastSibling();
        }
    }
}

// --- the countdown ---

void SpinWheelPopup::CancelToken() {
    // May be called at any time and more than once. Dropping the source afterwards lets
    // StartCreateTimers make a fresh one.
    if (_cancellationTokenSource && !_cancellationTokenSource->IsCancellationRequested())
        _cancellationTokenSource->Cancel();
    _cancellationTokenSource.reset();
}

void SpinWheelPopup::StartCreateTimers(int duration) {
    // The earlier run is cancelled first, so two runs do not compete to set _timerObject.
    CancelToken();
    _cancellationTokenSource.emplace();
    CreateTimers(platform::Ref<SpinWheelPopup>(this), duration, _cancellationTokenSource->Token())
        .Forget();
}

platform::Task<void> SpinWheelPopup::CreateTimers(platform::Ref<SpinWheelPopup> self, int duration,
                                                  platform::CancellationToken token) {
    // The parameters are copied into the coroutine, so self can be tested after each wait even if
    // the popup has been destroyed meanwhile.
    try {
        auto frame = platform::Tasks::NextFrame(token);
        co_await frame;
        auto ready = platform::Tasks::WaitUntil(
            [self] {
                if (!self)
                    return true;
                platform::Ref<TimerService> timers = self->TimerServiceRef();
                return timers && timers->IsServiceReady();
            },
            token);
        co_await ready;
    } catch (const platform::OperationCanceledException&) {
        co_return;
    }
    // Needed even without an exception, since the wait also ends normally for a destroyed popup.
    if (!self || token.IsCancellationRequested())
        co_return;
    platform::Ref<TimerService> timers = self->TimerServiceRef();
    if (!timers)
        co_return;
    // An existing timer wins and its remaining time is kept; duration matters only for a new one.
    // That is why FreeSpin removes the old timer before it asks for the next.
    self->_timerObject = timers->GetTimerObject(kTimerId);
    if (!self->_timerObject)
        self->_timerObject = timers->AddTimerObject(kTimerId, duration, true);
    self->UpdateState(self->_timerObject->RemainingTime());
}

void SpinWheelPopup::AssignEvents(bool isEnable) {
    // Connects or disconnects once however often it is called, so callers need not know the
    // current state.
    if (isEnable == _isEventAdded)
        return;
    // Switching off uses only the reference already held, so teardown does not look the service up
    // again.
    platform::Ref<TimerService> timers = isEnable ? TimerServiceRef() : _timerService;
    if (!timers) {
        // Leaves the flag down, so a later call with true tries again once the service exists.
        _isEventAdded = false;
        return;
    }
    if (isEnable) {
        platform::Ref<SpinWheelPopup> self(this);
        timerToken = timers->OnTimerObjectUpdate().Connect([self](const TimerObject& timer) {
            if (self)
                self->OnTimerObjectUpdated(timer);
        });
    } else {
        timerToken.Disconnect();
    }
    _isEventAdded = isEnable;
}

void SpinWheelPopup::OnTimerObjectUpdated(const TimerObject& signal) {
    // The service's signal carries whichever timer was updated, so others are filtered out by id.
    // Until CreateTimers has set _timerObject, the signal is ignored.
    if (_timerObject && signal.ID() == _timerObject->ID())
        UpdateState(signal.RemainingTime());
}

// --- states ---

void SpinWheelPopup::ApplyFace(const SpinFace& face) {
    // A face without a sprite keeps the icon already shown.
    if (spinButtonIcon && !face.sprite.empty())
        spinButtonIcon->SetSprite(face.sprite);
    if (spinButtonLabel)
        spinButtonLabel->SetText(face.label);
    if (spinButtonTop)
        spinButtonTop->SetColor(face.colour.ToColor());
}

void SpinWheelPopup::MoveNoThanks(std::size_t anchor) {
    if (!m_noThanksButton || m_noThanksButtonPosition.empty())
        return;
    // Clamps to the last anchor, so with a single anchor a request for 1 uses 0. The list is known
    // not to be empty here, so the subtraction cannot wrap around.
    anchor = std::min(anchor, m_noThanksButtonPosition.size() - 1);
    if (platform::Transform* at = m_noThanksButtonPosition[anchor].Get())
        m_noThanksButton->transform()->SetPosition(at->position());
}

void SpinWheelPopup::UpdateState(int timerObjectRemainingTime) {
    // Keeps the "nothing to win" layout, whatever the timer reports.
    if (state == State::Unavailable)
        return;
    platform::Ref<SpinWheelPopup> self(this);
    // Comes before the spinning check, so a timer that runs out during a turn still arms the free
    // spin. OnSpinButtonClicked holds taps back until the turn is over.
    if (timerObjectRemainingTime <= 0) {
        state = State::Free;
        ApplyFace(m_freeRewardSprite);
        if (countdownGroup)
            countdownGroup->SetActive(false);
        // SpinTheWheel and OnSpinEnd read this flag, so the countdown is not brought back after a
        // turn when a free spin is waiting.
        _isTimerActive = false;
        MoveNoThanks(0);
        spinAction = [self] {
            if (self)
                self->FreeSpin();
        };
        return;
    }
    // A ticking timer must not change the face or the action in the middle of a turn or while the
    // gate is deciding.
    if (_isSpinning || gatePending)
        return;
    const bool ticket = _ticketCount >= 1;
    state = ticket ? State::Ticket : State::Rewarded;
    ApplyFace(ticket ? m_ticketRewardSprite : m_paidRewardSprite);
    MoveNoThanks(1);
    if (m_nextSpinText)
        m_nextSpinText->SetText(CountdownText(timerObjectRemainingTime));
    if (countdownGroup)
        countdownGroup->SetActive(true);
    _isTimerActive = true;
    // The choice is captured by value, so the tap does what the face shows even if the ticket
    // count has changed since the last update.
    spinAction = [self, ticket] {
        if (!self)
            return;
        if (ticket)
            self->TicketSpin();
        else
            self->RewardedSpin();
    };
}

void SpinWheelPopup::UpdateTicketCount() {
    platform::Ref<CurrencyService> currencies = CurrencyServiceRef();
    KestoCurrency* tickets =
        currencies ? currencies->GetCurrency(CurrencyService::SkipItTickets) : nullptr;
    // Part of a ticket does not count: a balance of 2.7 gives 2. Without a service or a wallet the
    // count is 0.
    _ticketCount = tickets ? static_cast<int>(std::trunc(tickets->Currency())) : 0;
    if (m_ticketCountText)
        m_ticketCountText->SetText(TicketLabel(_ticketCount));
}

// --- spins ---

void SpinWheelPopup::OnSpinButtonClicked() {
    // One spin, one payout: a tap while a turn or a gate runs changes nothing.
    if (_isSpinning || gatePending || !spinAction)
        return;
    // Covers the return animation after a turn: _isSpinning is already false then, but the button
    // becomes usable only when that animation completes.
    if (m_spinRewardButton && !m_spinRewardButton->IsInteractable())
        return;
    // Runs a copy because the action may end in UpdateState, which replaces spinAction. Running
    // the member directly could destroy the function while it is still executing.
    std::function<void()> action = spinAction;
    action();
}

void SpinWheelPopup::BeginSpinUi() {
    SetSpinControls(false);
}

void SpinWheelPopup::RestoreIdleUi() {
    // The tickets are counted before UpdateState, which chooses between a ticket and a rewarded
    // spin from that count.
    SetSpinControls(true);
    UpdateTicketCount();
    UpdateState(RemainingTime());
}

void SpinWheelPopup::SetSpinControls(bool usable) {
    // Interaction is switched at once while the fade takes kFadeSeconds, so a button that is still
    // visible may already ignore taps.
    if (backgroundButton)
        backgroundButton->SetInteractable(usable);
    if (m_spinRewardButton)
        m_spinRewardButton->SetInteractable(usable);
    const float alpha = usable ? 1.0f : 0.0f;
    if (spinButtonGroup)
        platform::TweenAlpha(spinButtonGroup.Get(), alpha, kFadeSeconds).SetOwner(this);
    if (ticketPanel)
        platform::TweenAlpha(ticketPanel.Get(), alpha, kFadeSeconds).SetOwner(this);
}

void SpinWheelPopup::FreeSpin() {
    BeginSpinUi();
    if (platform::Ref<TimerService> timers = TimerServiceRef())
        timers->RemoveTimerObject(kTimerId, true, true);
    std::shared_ptr<GameConfigs> configs = injected.Record<GameConfigs>();
    // Without a configuration the next free spin comes after 86400 seconds, which is 24 hours.
    StartCreateTimers(configs ? configs->data.FortuneWheelRefreshTimeInSeconds() : 86400);
    // Does nothing if already connected; it connects now if the timer service was missing when the
    // popup opened.
    AssignEvents(true);
    SpinTheWheel();
}

void SpinWheelPopup::TicketSpin() {
    BeginSpinUi();
    DecreaseTicket();
}

void SpinWheelPopup::DecreaseTicket() {
    platform::Ref<RewardedService> gate = RewardedServiceRef();
    if (!gate) {
        platform::Log::Error("[Spin Wheel] No rewarded gate: the ticket spin is not started.");
        RestoreIdleUi();
        return;
    }
    // Set before the call, since a gate that answered at once would clear the flag first and a
    // later assignment would leave it stuck on.
    gatePending = true;
    platform::Ref<SpinWheelPopup> self(this);
    // The wheel turns only once the gate has taken the ticket.
    gate->RewardedAction(RewardedService::SpinWheel, Extras(), [self](bool success) {
        if (!self)
            return;
        // Cleared before RestoreIdleUi, because UpdateState skips the ticket and rewarded faces
        // while it is set.
        self->gatePending = false;
        self->UpdateTicketCount();
        if (!success) {
            self->RestoreIdleUi();
            return;
        }
        self->AssignEvents(true);
        self->SpinTheWheel();
    });
}

void SpinWheelPopup::RewardedSpin() {
    platform::Ref<RewardedService> gate = RewardedServiceRef();
    // Tested before the controls are hidden, so unlike DecreaseTicket there is nothing to restore.
    if (!gate) {
        platform::Log::Error("[Spin Wheel] No rewarded gate: the spin is not started.");
        return;
    }
    BeginSpinUi();
    if (m_loadingButton)
        platform::TweenAlpha(m_loadingButton.Get(), 1, kFadeSeconds).SetOwner(this);
    gatePending = true;
    platform::Ref<SpinWheelPopup> self(this);
    gate->RewardedAction(RewardedService::SpinWheel, Extras(), [self](bool success) {
        if (!self)
            return;
        // As with the ticket spin, the flag goes down before the controls are restored, so
        // UpdateState can set the face again.
        self->gatePending = false;
        if (self->m_loadingButton)
            platform::TweenAlpha(self->m_loadingButton.Get(), 0, kFadeSeconds).SetOwner(self.Get());
        if (success)
            self->SpinTheWheel();
        else
            self->RestoreIdleUi();
    });
}

void SpinWheelPopup::SpinTheWheel() {
    // The controls were already hidden by the caller, so leaving early has to bring them back.
    if (!m_pickerWheel || !m_pickerWheel->HasPieces()) {
        RestoreIdleUi();
        return;
    }
    // From here until the prize is paid, taps on spin and close are ignored and a running
    // countdown does not alter the button.
    _isSpinning = true;
    platform::Transform* wheel = m_pickerWheel->transform();
    // Remembered for OnSpinEnd, which brings the wheel and background back to these values instead
    // of fixed ones.
    wheelScale = wheel->localScale();
    wheelPosition = wheel->position();
    backgroundAlpha = background ? background->color().a : 1;
    if (m_noThanksButton)
        m_noThanksButton->gameObject()->SetActive(false);
    if (_isTimerActive && countdownGroup)
        countdownGroup->SetActive(false);
    if (m_spinRewardButton)
        m_spinRewardButton->SetEnabled(false);

    // Lifts the wheel and fades in the backdrop together, then enlarges the wheel after a short
    // pause. Nothing waits for this sequence: the wheel starts turning in the same call.
    platform::Sequence show = platform::Tweens::NewSequence(*this).Append(
        platform::TweenLocalPositionY(wheel, 200, 0.25f));
    if (background)
        show.Join(platform::TweenAlpha(background.Get(), 0.9f, 0.5f));
    if (reflector)
        show.Join(platform::TweenAlpha(reflector.Get(), 1, 0.6f));
    show.AppendInterval(0.1f).Append(platform::TweenScale(wheel, 1.2f, 0.6f));

    platform::Ref<SpinWheelPopup> self(this);
    // Registered before Spin, so the end cannot be reported before there is a listener.
    m_pickerWheel->OnSpinEnd([self](const WheelPiece& piece) {
        if (self)
            self->OnSpinEnd(piece);
    });
    m_pickerWheel->Spin();
}

void SpinWheelPopup::OnSpinEnd(const WheelPiece& piece) {
    WheelPieceAnimation(piece);
    // The prize is paid before _isSpinning is cleared and before the wheel moves back, so closing
    // the popup during the animation cannot lose it.
    AssignGifts(piece);
    _isSpinning = false;
    platform::Transform* wheel = m_pickerWheel->transform();
    // The wheel was raised in local space but returns to its saved world height, so the two tweens
    // use different properties on purpose.
    platform::Sequence back = platform::Tweens::NewSequence(*this).Append(
        platform::TweenPositionY(wheel, wheelPosition.y, 0.25f));
    if (background)
        back.Join(platform::TweenAlpha(background.Get(), backgroundAlpha, 0.5f));
    if (reflector)
        back.Join(platform::TweenAlpha(reflector.Get(), 0, 0.6f));
    back.AppendInterval(0.1f).Append(platform::TweenScale(wheel, wheelScale, 0.45f));
    if (spinButtonGroup)
        back.Join(platform::TweenAlpha(spinButtonGroup.Get(), 1, kFadeSeconds));
    if (ticketPanel)
        back.Join(platform::TweenAlpha(ticketPanel.Get(), 1, kFadeSeconds));
    platform::Ref<SpinWheelPopup> self(this);
    back.OnComplete([self] {
        if (!self)
            return;
        if (self->m_noThanksButton)
            self->m_noThanksButton->gameObject()->SetActive(true);
        if (self->_isTimerActive && self->countdownGroup)
            self->countdownGroup->SetActive(true);
        if (self->m_spinRewardButton) {
            self->m_spinRewardButton->SetEnabled(true);
            self->m_spinRewardButton->SetInteractable(true);
        }
        if (self->backgroundButton)
            self->backgroundButton->SetInteractable(true);
        // Countdown updates were skipped during the turn, so the face is stale. After a free spin
        // with the new timer running, it changes here to a ticket or rewarded spin.
        self->UpdateState(self->RemainingTime());
        self->UpdateTicketCount();
        // The spin is counted once for the turn, after the return animation has finished.
        if (platform::Ref<DataService> data = self->GetDataService())
            data->SetMetaDataSpinWheelCount();
    });
}

void SpinWheelPopup::WheelPieceAnimation(const WheelPiece& targetWheelPiece) {
    WheelPieceController* view = targetWheelPiece.WheelPieceController.Get();
    if (!view)
        return;
    platform::Transform* icon = view->m_imageIcon ? view->m_imageIcon->transform() : nullptr;
    platform::Transform* reward =
        view->m_wheelRewardText ? view->m_wheelRewardText->transform() : nullptr;
    platform::Transform* text = view->TextWheelPiece ? view->TextWheelPiece->transform() : nullptr;
    // The scales are read before any tween starts, so the second half can return each element to
    // its own size.
    const platform::Vector3 iconScale = icon ? icon->localScale() : platform::Vector3{1, 1, 1};
    const platform::Vector3 rewardScale =
        reward ? reward->localScale() : platform::Vector3{1, 1, 1};
    const platform::Vector3 textScale = text ? text->localScale() : platform::Vector3{1, 1, 1};
    platform::Sequence pop = platform::Tweens::NewSequence(*this);
    // The icon grows to a fixed scale of 1.2, while the texts grow to 1.5 times their own: a text
    // at 0.8 also reaches 1.2.
    if (icon)
        pop.Join(platform::TweenScale(icon, 1.2f, 0.5f));
    if (reward)
        pop.Join(platform::TweenScale(reward, rewardScale * 1.5f, 0.5f));
    if (text) {
        // The piece's view could be gone when the tween completes, so it is held by a checked
        // reference. The particle is tied to the text's growth and does not play for a view
        // without that text.
        platform::Ref<WheelPieceController> viewRef(view);
        const int particle = targetWheelPiece.particleIndex;
        pop.Join(platform::TweenScale(text, textScale * 1.5f, 0.5f).OnComplete([viewRef, particle] {
            if (viewRef)
                viewRef->PlayParticle(particle);
        }));
    }
    pop.AppendInterval(0.15f);
    if (icon)
        pop.Append(platform::TweenScale(icon, iconScale, 0.5f));
    if (reward)
        pop.Join(platform::TweenScale(reward, rewardScale, 0.5f));
    if (text)
        pop.Join(platform::TweenScale(text, textScale, 0.5f));
}

void SpinWheelPopup::AssignGifts(const WheelPiece& wheelPiece) {
    platform::Ref<CurrencyService> currencies = CurrencyServiceRef();
    // Looks up the wallet and adds the prize; a missing wallet is logged and nothing is paid. It
    // captures by reference, which is fine because it is used only within this method.
    auto pay = [&](int wallet, int amount) {
        KestoCurrency* currency = currencies ? currencies->GetCurrency(wallet) : nullptr;
        if (!currency) {
            platform::Log::Error(fmt::format("[Spin Wheel] No wallet {} for the prize.", wallet));
            return;
        }
        currency->AddCurrency(amount, true);
    };
    switch (wheelPiece.WheelPieceType) {
        case WheelPieceType::Gem:
            pay(CurrencyService::Gems, wheelPiece.Amount);
            break;
        case WheelPieceType::Key:
            pay(CurrencyService::Keys, wheelPiece.Amount);
            break;
        case WheelPieceType::SkipIt:
            // Won tickets go into the same wallet that Update watches, so the label picks them up
            // without a call here.
            pay(CurrencyService::SkipItTickets, wheelPiece.Amount);
            break;
        case WheelPieceType::Basic:
            if (!skins)
                skins = Kesto::FindImplementation<IWheelSkins>();
            // A skin prize falls back to gems when there is no skin provider or it refuses the
            // unlock. A slice with a fallback of 50 then pays 50 gems, so the turn still gives
            // something.
            if (!skins || !skins->UnlockWheelSkin(wheelPiece.Icon)) {
                platform::Log::Error(
                    fmt::format("[Spin Wheel] No skin \"{}\" to unlock: paid {} gems instead.",
                                wheelPiece.Icon, wheelPiece.fallbackRewardAmount));
                pay(CurrencyService::Gems, wheelPiece.fallbackRewardAmount);
            }
            break;
    }
}

}  // namespace game

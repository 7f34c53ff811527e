/*
 * Keeps a number on screen in step with a wallet. Appearing subscribes to the wallet and the flow
 * handler; a flight arrives at OnKestoFlow, each landed piece goes through OnKestoReach back to
 * the wallet, and the wallet's visible updates move the number, at once or through CountUp.
 * shownCurrency is the settled value and animatingCurrency the change still being counted, so
 * their sum is where the number is heading. OnEnable must find the wallet before PreAppear can
 * subscribe, and hiding or disabling undoes the subscriptions.
 */
#include "game/meta/economy/currency_panel_handler.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/foundation/app/developer_build.h"
#include "game/foundation/extensions/scene_object_extensions.h"
#include "game/foundation/math/double_extensions.h"
#include "game/foundation/text/culture.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/economy/flow/kesto_flow_handler.h"
#include "platform/async/routines.h"
#include "platform/async/tasks.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {

std::string CurrencyPanelHandler::FormatCurrency(const CurrencyScriptable& c, double value) {
    const Culture& culture = Culture::Current();
    // Abbreviation wins when both flags are set.
    std::string text = c.willAbbrivate ? DoubleExtensions::AbbrivateNum(value, culture)
                       : c.willFormat  ? culture.FormatGrouped(value, 0)
                                       : culture.FormatFixed(value, 0);
    if (text.empty())
        text = "0";
    if (c.specialFormat && !c.specialFormat->empty()) {
        // The pattern comes from data, so a bad one shows up only here, as an exception: x{0}
        // turns 5 into x5, while {1} asks for an argument that is not passed and falls back to the
        // plain 5.
        try {
            return fmt::format(fmt::runtime(*c.specialFormat), text);
        } catch (const fmt::format_error& e) {
            platform::Log::Warningf(
                "[CurrencyPanelHandler] The special format of {} is unusable ({})", c.key,
                e.what());
        }
    }
    return text;
}

// The wallet is a raw pointer obtained from the service, so it is handed out only while the Ref to
// that service holds.
KestoCurrency* CurrencyPanelHandler::Currency() const {
    return service ? currency : nullptr;
}

KestoFlowHandler* CurrencyPanelHandler::FlowHandler() {
    if (!flowHandler)
        flowHandler = platform::Ref<KestoFlowHandler>(
            SceneObjectExtensions::GetOrAddComponent<KestoFlowHandler>(gameObject()));
    return flowHandler.Get();
}

void CurrencyPanelHandler::OnEnable() {
    if (isInitialized)
        return;
    isInitialized = true;
    service = Kesto::GetService<CurrencyService>();
    if (service && currencyScriptable)
        currency = service->GetCurrency(currencyScriptable.get());
}

void CurrencyPanelHandler::PreAppear() {
    BasePanel::PreAppear();
    KestoCurrency* wallet = Currency();
    // A second subscription would add every change twice. Without a wallet the text is left as
    // built.
    if (!wallet || isSubscribed)
        return;
    isSubscribed = true;
    KestoFlowHandler* flow = FlowHandler();
    reachConnection = flow->OnKestoReach().Connect([this](double value) { OnKestoReach(value); });
    flow->SetKestoPiece(KestoFlowPiece::TemplateFor(*wallet->Scriptable()));
    // Read from the stored balance, so changes made while hidden appear at once instead of being
    // counted up.
    shownCurrency = wallet->Currency();
    ShowValue(shownCurrency);
    visibleConnection = wallet->OnVisibleCurrencyUpdate().Connect(
        [this](double delta, bool isInstant) { OnVisibleCurrencyUpdate(delta, isInstant); });
    if (currencyIcon && !wallet->Scriptable()->icon.empty()) {
        // Fitted to the rectangle the layout gave it rather than at the atlas's size,
        // which is larger than a counter.
        currencyIcon->SetSprite(wallet->Scriptable()->icon);
        currencyIcon->SetPreserveAspect(true);
    }
    // The wallet keeps the handler set last: a counter appearing later takes over the flights,
    // while visible updates still reach both.
    if (currencyScriptable->willTrackKestoFlow)
        flowToken = wallet->SetKestoFlowHandler(
            [this](double delta, platform::Vector2 senderPos, std::function<void()> onComplete,
                   std::shared_ptr<DistortedMovementSettings> settings, std::uint32_t pieces) {
                OnKestoFlow(delta, senderPos, std::move(onComplete), std::move(settings), pieces);
            });
}

void CurrencyPanelHandler::PreDisappear() {
    BasePanel::PreDisappear();
    Unsubscribe();
}

void CurrencyPanelHandler::OnDisable() {
    // May follow PreDisappear; isSubscribed makes the second call do nothing.
    Unsubscribe();
}

void CurrencyPanelHandler::Unsubscribe() {
    if (!isSubscribed)
        return;
    isSubscribed = false;
    if (KestoCurrency* wallet = Currency())
        wallet->RemoveKestoFlowHandler(flowToken);  // another counter's handler stays
    visibleConnection.Disconnect();
    reachConnection.Disconnect();
    flowToken = 0;
    SettleCountUp();
}

void CurrencyPanelHandler::SettleCountUp() {
    if (!currentRoutine.IsRunning())
        return;
    platform::Routines::Stop(currentRoutine);
    currentRoutine = {};
    // The whole change is added, not just the part on display. Stopped at any point, a count from
    // 100 by 50 settles on 150.
    shownCurrency += animatingCurrency;
    animatingCurrency = 0;
    ShowValue(shownCurrency);
}

void CurrencyPanelHandler::OnVisibleCurrencyUpdate(double delta, bool isInstant) {
    // Settles first, so that the new change starts from a finished value: +50 then -20 on 100
    // counts from 150 to 130.
    SettleCountUp();
    animatingCurrency = delta;
    if (gameObject()->activeInHierarchy() && !isInstant) {
        currentRoutine =
            platform::Routines::Start(this, CountUp(platform::Ref<CurrencyPanelHandler>(this),
                                                    shownCurrency, shownCurrency + delta));
        return;
    }
    ShowValue(shownCurrency + delta);
    shownCurrency += animatingCurrency;
    animatingCurrency = 0;
}

// Static and given a Ref because the panel can be destroyed between frames; self is tested after
// each wait before it is touched again.
platform::Routine CurrencyPanelHandler::CountUp(platform::Ref<CurrencyPanelHandler> self,
                                                double from, double to) {
    float time = 0;
    while (true) {
        time += platform::Time::deltaTime();
        if (time >= CountUpSeconds)
            break;
        self->ShowValue(from + (to - from) * std::clamp(time / CountUpSeconds, 0.0f, 1.0f));
        co_await platform::Tasks::NextFrame();
        if (!self)
            co_return;
    }
    // The end value comes from the totals, not from the interpolation. Clearing the pending change
    // and the handle keeps SettleCountUp from adding it again.
    self->shownCurrency += self->animatingCurrency;
    self->animatingCurrency = 0;
    self->currentRoutine = {};
    self->ShowValue(self->shownCurrency);
}

void CurrencyPanelHandler::ShowValue(double value) {
    if (!currencyText || !currencyScriptable)
        return;
    currencyText->SetText(FormatCurrency(*currencyScriptable, value));
    // Only flagged here, so several values in one frame cost a single measurement in LateUpdate.
    fitBackground = true;
}

void CurrencyPanelHandler::LateUpdate() {
    if (!fitBackground)
        return;
    fitBackground = false;
    if (!backgroundRect || !currencyText)
        return;
    const float width = currencyText->GetPreferredValues().x + backgroundWidthModifier;
    backgroundRect->SetSizeDelta({width, backgroundRect->sizeDelta().y});
}

void CurrencyPanelHandler::OnKestoFlow(double delta, platform::Vector2 senderPos,
                                       std::function<void()> onComplete,
                                       std::shared_ptr<DistortedMovementSettings> settings,
                                       std::uint32_t kestoFlowOverride) {
    KestoFlowHandler* flow = FlowHandler();
    const platform::Transform* target = currencyIcon ? currencyIcon->transform() : transform();
    // Zero means no override; the currency's own rate and maximum then decide the number of
    // pieces.
    if (kestoFlowOverride > 0) {
        flow->SpawnKestoFlow(delta, kestoFlowOverride, senderPos, target, std::move(settings),
                             std::move(onComplete));
    } else {
        flow->SpawnKestoFlow(delta, currencyScriptable->kestoPerPoint,
                             currencyScriptable->maxKestoAmount, senderPos, target,
                             std::move(settings), std::move(onComplete));
    }
}

void CurrencyPanelHandler::OnKestoReach(double value) {
    // Goes through the wallet instead of straight to this number, so every visible counter of the
    // currency steps.
    if (KestoCurrency* wallet = Currency())
        wallet->ShowPieceArrival(value);
}

void CurrencyPanelHandler::Update() {
    if constexpr (kIsDeveloperBuild) {
        KestoCurrency* wallet = Currency();
        if (wallet && IsVisible() && platform::Input::GetKeyDown(platform::KeyCode::A))
            wallet->AddCurrency(500, platform::Vector2{0, 0});
    }
}

}  // namespace game

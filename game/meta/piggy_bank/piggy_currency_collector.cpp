/*
 * While enabled, takes over the gem wallet's flights and sends them into the piggy. OnEnable
 * registers one callback for new flights and one for landing pieces, and OnDisable removes both.
 * Landed values are added up and compared with the room the bank had, and pieces beyond it set off
 * a small bounce. It only reads the bank, which must have been filled before the flight starts.
 */
#include "game/meta/piggy_bank/piggy_currency_collector.h"

#include "game/foundation/services/kesto.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/economy/flow/kesto_flow_handler.h"
#include "game/meta/economy/flow/kesto_flow_piece.h"
#include "game/meta/piggy_bank/piggy_bank_service.h"
#include "platform/core/log.h"

namespace game {

// Looks up only what is still unset, so a later enabling can succeed after a failed one. The two
// targets are not part of the answer.
bool PiggyCurrencyCollector::Resolve() {
    if (!bank)
        bank = Kesto::GetService<PiggyBankService>();
    if (!gems)
        if (platform::Ref<CurrencyService> currencies = Kesto::GetService<CurrencyService>())
            gems = currencies->GetCurrency(CurrencyService::Gems);
    return bank && gems && flowHandler && bounceHandler;
}

void PiggyCurrencyCollector::OnEnable() {
    if (!Resolve()) {
        platform::Log::Error(
            "PiggyCurrencyCollector: the bank, the gem wallet or a flow "
            "handler is missing; gem flights go to the counters");
        return;
    }
    if (gems->Scriptable()) {
        flowHandler->SetKestoPiece(KestoFlowPiece::TemplateFor(*gems->Scriptable()));
        bounceHandler->SetKestoPiece(KestoFlowPiece::TemplateFor(*gems->Scriptable()));
    }
    // The callbacks hold a Ref and ask it for the collector on every call, so they do nothing once
    // it no longer yields one.
    platform::Ref<PiggyCurrencyCollector> self(this);
    reachConnection = flowHandler->OnKestoReach().Connect([self](double value) {
        if (PiggyCurrencyCollector* collector = self.Get())
            collector->OnKestoReach(value);
    });
    flowToken = gems->SetKestoFlowHandler(
        [self](double delta, platform::Vector2 senderPos, std::function<void()> onComplete,
               std::shared_ptr<DistortedMovementSettings> settings, std::uint32_t pieces) {
            if (PiggyCurrencyCollector* collector = self.Get())
                collector->OnKestoFlow(delta, senderPos, std::move(onComplete), std::move(settings),
                                       pieces);
        });
}

void PiggyCurrencyCollector::OnDisable() {
    reachConnection.Disconnect();
    if (gems)
        gems->RemoveKestoFlowHandler(flowToken);
    flowToken = 0;
}

// The requested piece count is ignored: the gems per piece and the wallet's maximum decide it, so
// 30 gems at ten a piece fly as three.
void PiggyCurrencyCollector::OnKestoFlow(double delta, platform::Vector2 senderPos,
                                         std::function<void()> onComplete,
                                         std::shared_ptr<DistortedMovementSettings> settings,
                                         std::uint32_t /*kestoFlowOverride*/) {
    KestoFlowHandler* flow = flowHandler.Get();
    if (!flow || !gems || !gems->Scriptable())
        return;
    flow->SpawnKestoFlow(delta, kestoPerPoint, gems->Scriptable()->maxKestoAmount, senderPos,
                         flowTarget.Get(), std::move(settings), std::move(onComplete));
}

void PiggyCurrencyCollector::OnKestoReach(double value) {
    _collectedGemCount += value;
    if (!bank)
        return;
    // The amount before the last AddGem: a bank now at 100 that accepted 10 had 90. This works
    // only while the flight belongs to that latest AddGem.
    const double before = bank->CurrentGems() - bank->JustCollectedGemCount();
    // A piece that exactly reaches the capacity still fits: 10 + 90 against 100 returns here, 20 +
    // 90 goes on to bounce.
    if (_collectedGemCount + before <= bank->MaxGemCount())
        return;
    KestoFlowHandler* bounce = bounceHandler.Get();
    if (!bounce || !flowTarget || !bounceTarget)
        return;
    auto settings = std::make_shared<DistortedMovementSettings>();
    settings->DistortionDirection = {0, 1};
    settings->DistortionMagnitude = 1;
    settings->DistortionFadeTime = 0.5f;
    settings->Speed = 700;
    settings->Delay = 0;
    settings->fadeDuration = 0;
    // An amount of 1 at one per piece gives a single piece from the piggy to the bounce target. It
    // is only a picture and changes neither the bank nor the wallet.
    bounce->SpawnKestoFlowDistorted(1, 1, bounce->TransformToScreenPosition(flowTarget.Get()),
                                    bounce->TransformToScreenPosition(bounceTarget.Get()),
                                    std::move(settings), nullptr);
}

}  // namespace game

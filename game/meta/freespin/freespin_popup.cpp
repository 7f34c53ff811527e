/*
 * Runs one spin of the slot machine popup from the tap to the prize. A free tap and a rewarded one
 * both lead to Spin(), which draws the outcome, hands it to the machine and returns while the
 * reels still turn. The machine's completion signal later calls OnSpinComplete(), which frees the
 * guard, tells the listeners and the button group, and pays by the hasWon and prizeType the draw
 * left behind. The two tap handlers share the isClicked guard, so a tap of either kind is dropped
 * while the other's spin is under way.
 */
#include "game/meta/freespin/freespin_popup.h"

#include <algorithm>

#include "game/foundation/config/i_free_spin_settings.h"
#include "game/foundation/extensions/sequence_extensions.h"
#include "game/foundation/player/data_service.h"
#include "game/foundation/player/i_current_level.h"
#include "game/foundation/player/shield_state.h"
#include "game/foundation/services/kesto.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/economy/kesto_currency.h"
#include "game/meta/freespin/confetti_burst.h"
#include "game/meta/freespin/free_spin_clock.h"
#include "game/meta/freespin/freespin_button_handler_popup.h"
#include "game/meta/freespin/i_shield_status_view.h"
#include "game/meta/rewarded/rewarded_service.h"
#include "game/meta/wheels/slot_machine_handler.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/core/random.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "sdk/haptics/haptics.h"

namespace game {

FreespinPopup::FreespinPopup() : failTexts{"BAD LUCK!", "TRY AGAIN!", "NO LUCK!"} {}

void FreespinPopup::Initialize() {
    BasePopup::Initialize();
    // Both button groups count down to one stored time over the one configured interval.
    std::shared_ptr<IFreeSpinSettings> settings = injected.Record<IFreeSpinSettings>();
    // An interval setting of 0 comes back from the clock as 86400 seconds, so an unset value means
    // one spin a day and not an endless one.
    if (FreespinButtonHandlerPopup* group = button.Get())
        group->spinIntervalInSeconds = FreeSpinClock::IntervalSeconds(settings.get());
}

void FreespinPopup::PreAppear() {
    BasePopup::PreAppear();
    if (SlotMachineHandler* machine = slotMachineHandler.Get()) {
        // The handler holds a Ref and not this, so a completion that arrives after the popup is
        // destroyed finds null and does nothing.
        platform::Ref<FreespinPopup> self(this);
        machineComplete = machine->OnComplete().Connect([self] {
            if (FreespinPopup* popup = self.Get())
                popup->OnSpinComplete();
        });
    }
    std::shared_ptr<IFreeSpinSettings> settings = injected.Record<IFreeSpinSettings>();
    // Read on each appearance. Without settings the chance is 0, and a setting of 7 becomes 1; the
    // clamp keeps the threshold 1 - winPercentage in DeterminePrize() between 0 and 1.
    winPercentage = std::clamp(settings ? settings->SpinWinPercentage() : 0.0f, 0.0f, 1.0f);
}

void FreespinPopup::PostAppear() {
    BasePopup::PostAppear();
    if (SlotMachineHandler* machine = slotMachineHandler.Get())
        machine->Initialize();
}

void FreespinPopup::PreDisappear() {
    BasePopup::PreDisappear();
    onClose.Emit();
}

void FreespinPopup::OnDestroy() {
    // Cut before the base class tears the popup down, so the machine can't start a payout in the
    // middle of it.
    machineComplete.Disconnect();
    BasePopup::OnDestroy();
}

void FreespinPopup::OnSpinButtonClicked() {
    if (isClicked)
        return;
    FreespinButtonHandlerPopup* group = button.Get();
    // The free spin is only due once its countdown has run out, whatever the caller.
    if (!group || !group->IsAvailable())
        return;
    // Set only after the due check. A refused free tap must leave the guard open, or the rewarded
    // button would go dead with it.
    isClicked = true;
    Spin();
}

void FreespinPopup::OnRewardedSpinButtonClicked() {
    if (isClicked)
        return;
    // Taken before the video is asked for, because the answer comes through a callback and further
    // taps must not ask for a second video meanwhile.
    isClicked = true;
    SlotMachineHandler* machine = slotMachineHandler.Get();
    if (machine && machine->IsRunning())
        return;
    platform::Ref<RewardedService> rewarded = Kesto::GetService<RewardedService>();
    if (!rewarded) {
        platform::Log::Error("FreespinPopup: there is no rewarded service for a spin");
        // No callback will ever run on this path, so the guard is released here.
        isClicked = false;
        return;
    }
    // With no current level the request still goes out, carrying level 0 and an empty id.
    int levelIndex = 0;
    std::string levelId;
    if (InterfaceRef<ICurrentLevel> level = Kesto::FindImplementation<ICurrentLevel>()) {
        levelIndex = level->CurrentLevelNumber();
        levelId = level->CurrentLevelId();
    }
    platform::Ref<FreespinPopup> self(this);
    rewarded->RewardedAction(kPlacement, RewardedService::LevelExtras(levelIndex, levelId),
                             [self](bool success) {
                                 FreespinPopup* popup = self.Get();
                                 if (!popup)
                                     return;
                                 if (!success) {
                                     // Nothing was paid: the next tap may ask again.
                                     popup->isClicked = false;
                                     return;
                                 }
                                 // The guard is still held from the tap, so Spin() goes on under
                                 // it until the reels stop.
                                 popup->Spin();
                             });
}

// Expects the caller to have set isClicked. The exits for a missing machine and a refused play
// release it, since no completion signal would follow them.
void FreespinPopup::Spin() {
    if (platform::Text* text = prizeText.Get()) {
        // A growth still running from the last result is stopped first, or two tweens would pull
        // the same scale towards 0 and 1.
        platform::Tweens::KillTarget(*text->transform());
        platform::TweenScale(text->transform(), 0.0f, kPrizeTextSeconds)
            .SetEase(platform::Ease::InBack);
    }
    SlotMachineHandler* machine = slotMachineHandler.Get();
    if (!machine) {
        platform::Log::Error("FreespinPopup: there is no slot machine to spin");
        isClicked = false;
        return;
    }
    if (machine->IsRunning())
        return;  // its end clears the guard
    sdk::Haptics::PlayPreset(sdk::HapticPreset::HeavyImpact);
    // The draw must come first: the lines below pass the spriteList and prizeSprite it fills.
    DeterminePrize();
    machine->SlotMachineSprites = spriteList;
    if (!machine->Play(prizeSprite, hasWon, false)) {
        platform::Log::Error("FreespinPopup: the slot machine refused the spin");
        isClicked = false;
        return;
    }
    // Reached only once the machine has accepted the spin, so the buttons don't make way for reels
    // that never turn.
    if (FreespinButtonHandlerPopup* group = button.Get())
        group->OnPopupSpin();
}

// Takes two random values, the kind first and then the win; seeded tests rely on that order. With
// a winPercentage of 0.3 the second value must be above 0.7 to win.
void FreespinPopup::DeterminePrize() {
    prizeType = platform::Random::value() > 0.5f ? PrizeType::Shield : PrizeType::Kesto;
    hasWon = platform::Random::value() > 1.0f - winPercentage;
    // Holds the four symbols other than the prize, whether the spin wins or loses.
    spriteList.clear();
    if (prizeType == PrizeType::Kesto) {
        prizeSprite = kesto;
        spriteList = {shield, skin1, skin2, dummy1};
    } else {
        prizeSprite = shield;
        spriteList = {kesto, skin1, skin2, dummy1};
    }
}

void FreespinPopup::OnSpinComplete() {
    isClicked = false;
    onSpin.Emit();
    if (FreespinButtonHandlerPopup* group = button.Get())
        group->OnSpinComplete();
    // Comes after the guard, the signal and the button group, so OnSpin() listeners run before any
    // currency or shield is added.
    GivePrize();
    if (platform::Ref<DataService> data = GetDataService())
        data->SetMetaDataSpinSlotCount();
}

// Pays by the last draw and resets nothing, so a second call without a new draw would pay again. A
// missing text object doesn't hold back the prize.
void FreespinPopup::GivePrize() {
    platform::Text* text = prizeText.Get();
    if (hasWon) {
        if (ConfettiBurst* c = conf1.Get())
            c->Play();
        if (ConfettiBurst* c = conf2.Get())
            c->Play();
        sdk::Haptics::PlayPreset(sdk::HapticPreset::Success);
        if (prizeType == PrizeType::Kesto) {
            // The 100 is written into the words, apart from kGemPrize, so a new amount has to be
            // changed in both places.
            if (text)
                text->SetText("YOU GOT 100 KESTOS!");
            platform::Ref<CurrencyService> currencies = Kesto::GetService<CurrencyService>();
            KestoCurrency* gems =
                currencies ? currencies->GetCurrency(CurrencyService::Gems) : nullptr;
            if (gems)
                gems->AddCurrency(kGemPrize, false);
            else
                platform::Log::Error("FreespinPopup: there is no gem wallet for the prize");
        } else {
            if (text)
                text->SetText("YOU GOT A FREE SHIELD!");
            // Granted before the home screen is told to look, so its check already finds the
            // shield.
            ShieldState::Grant();
            if (IShieldStatusView* home = platform::FindObjectOfType<IShieldStatusView>(true))
                home->CheckPlayerShieldStatus();
        }
        if (ConfettiBurst* c = fullScreenConfetti.Get())
            c->Play();
    } else {
        sdk::Haptics::PlayPreset(sdk::HapticPreset::Failure);
        if (text)
            text->SetText(SequenceExtensions::GetRandom(failTexts));
    }
    if (text) {
        platform::Tweens::KillTarget(*text->transform());
        platform::TweenScale(text->transform(), 1.0f, kPrizeTextSeconds)
            .SetEase(platform::Ease::OutBack);
    }
}

}  // namespace game

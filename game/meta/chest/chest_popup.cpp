/*
 * Runs the chest popup from its opening to the last prize. Before it appears, it copies the key
 * balance, decides whether a skin or gems is the best prize, and listens to the chests. Each
 * accepted tap then spends a key, draws a value out of the prize table, pays it and reveals it on
 * that chest. When the last key goes, the remaining table decides between the refill offer and
 * Continue. The refill waits on the rewarded service and comes back through MoreKeysSuccess, so
 * keyCount and the stored key balance must change together throughout.
 */
#include "game/meta/chest/chest_popup.h"

#include <cmath>

#include "game/foundation/audio/sound_service.h"
#include "game/foundation/extensions/sequence_extensions.h"
#include "game/foundation/services/kesto.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/rewarded/rewarded_service.h"
#include "game/meta/unlockables/unlockable_service.h"
#include "game/ui/hud/i_toast_source.h"
#include "game/ui/hud/skin_picture.h"
#include "platform/core/log.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "sdk/haptics/haptics.h"

namespace game {
namespace {}  // namespace

// The handlers capture a Ref and look it up at click time, so a click that arrives after the popup
// is gone does nothing instead of using a dead pointer.
void ChestPopup::Initialize() {
    BasePopup::Initialize();
    platform::Ref<ChestPopup> self(this);
    if (BaseButton* button = moreKeysButton.Get())
        button->OnPointerClickEvent()
            .Connect([self] {
                if (ChestPopup* popup = self.Get())
                    popup->OnMoreKeysClicked();
            })
            .BindTo(*button);
    if (BaseButton* button = noThanksButton.Get())
        button->OnPointerClickEvent()
            .Connect([self] {
                if (ChestPopup* popup = self.Get())
                    popup->OnNoThanksClicked();
            })
            .BindTo(*button);
    if (BaseButton* button = continueButton.Get())
        button->OnPointerClickEvent()
            .Connect([self] {
                if (ChestPopup* popup = self.Get())
                    popup->Disappear();
            })
            .BindTo(*button);
}

// The services must be fetched first: the key count and FetchUnlockableSkin both read them.
void ChestPopup::PreAppear() {
    BasePopup::PreAppear();
    if (platform::Ref<DataService> data = GetDataService())
        data->SetIsShownChestPopup(true);
    unlockableService = Kesto::GetService<UnlockableService>();
    currencyService = Kesto::GetService<CurrencyService>();
    KestoCurrency* keys =
        currencyService ? currencyService->GetCurrency(CurrencyService::Keys) : nullptr;
    // The balance is a floating value and is cut down to whole keys, so 2.9 gives 2. A missing
    // currency counts as zero keys.
    keyCount = keys ? static_cast<int>(std::trunc(keys->Currency())) : 0;
    if (KeyIndicatorHandler* row = keyIndicator.Get())
        row->SetKeyCount(keyCount, false);
    FetchUnlockableSkin();
    Populate();
    // With zero keys the refill button is left as the template built it, so the offer is there
    // from the start.
    if (keyCount > 0)
        HideMoreKeysButton();
}

void ChestPopup::FetchUnlockableSkin() {
    if (!unlockableService || !unlockableService->HasAvailableUnlockableWithKey()) {
        // With no skin to win, the skin marker at the front of the table becomes another 25, which
        // lifts the gem total from 425 to 450. This relies on the marker being first, so it has to
        // happen before any prize is drawn.
        rewards.front() = 25;
        if (platform::Transform* holder = rewardImage.Get())
            SkinPicture::Draw(holder, SkinLook{{SkinLayer{bestRewardKestoSprite}}});
        return;
    }
    // Kept as a member because the same skin is drawn as the best prize now and unlocked later if
    // its marker is drawn.
    rewardData = unlockableService->GetAvailableUnlockableWithKey();
    if (platform::Transform* holder = rewardImage.Get())
        SkinPicture::Draw(holder, rewardData.Skin);
}

void ChestPopup::Populate() {
    chestConnections.clear();
    platform::Ref<ChestPopup> self(this);
    for (const platform::Ref<ChestButtonHandler>& chest : buttons)
        if (ChestButtonHandler* handler = chest.Get())
            chestConnections.push_back(handler->OnClicked().Connect([self](ChestButtonHandler* b) {
                if (ChestPopup* popup = self.Get())
                    popup->OnChestButtonClicked(b);
            }));
}

// A tap on a revealed chest, or with no prizes left, costs nothing. The key check comes before any
// state changes, so a tap without keys only shows the toast.
void ChestPopup::OnChestButtonClicked(ChestButtonHandler* button) {
    if (!button || button->IsRevealed() || rewards.empty())
        return;
    if (keyCount <= 0) {
        ShowOutOfKeysToast();
        return;
    }
    platform::Ref<DataService> data = GetDataService();
    // The stored counter goes up once for this popup, however many chests are opened: three chests
    // still add 1.
    if (!_isOpened) {
        if (data)
            data->SetMetaDataOpenChestCount();
        _isOpened = true;
    }
    keyCount -= 1;
    KestoCurrency* keys =
        currencyService ? currencyService->GetCurrency(CurrencyService::Keys) : nullptr;
    // The stored balance drops by the same one key as keyCount, keeping the two in step.
    if (keys)
        keys->AddCurrency(-1, false);
    if (KeyIndicatorHandler* row = keyIndicator.Get())
        row->SetKeyCount(keyCount, false);
    if (platform::Ref<SoundService> sounds = Kesto::GetService<SoundService>())
        sounds->Play("ChestOpen");

    // The draw happens at the tap, so a chest has no prize of its own beforehand. A result of
    // kSkinPrize means the skin; other values are gem amounts to pay out.
    const int prize = GetReward();
    if (prize == kSkinPrize) {
        if (unlockableService && !rewardData.IsEmpty()) {
            unlockableService->Unlock(rewardData, true);
            unlockableService->UnlockableSelected(rewardData);
        }
    } else if (KestoCurrency* gems = currencyService
                                         ? currencyService->GetCurrency(CurrencyService::Gems)
                                         : nullptr) {
        gems->AddCurrency(prize, false);
    }
    button->AssignContents(rewardData.Skin, prize);

    totalUsedKeys += 1;
    // The end buttons wait for the last key. Starting with three keys, the third tap leaves six
    // prizes and offers the refill; with nine, the ninth tap empties the table as well and shows
    // Continue.
    if (keyCount > 0)
        return;
    if (rewards.empty())
        ShowContinueButton();
    else
        ShowMoreKeysButton();
}

// The drawn value leaves the table, which makes the table's size the number of prizes still to
// win. It needs a non-empty table, which OnChestButtonClicked checks first.
int ChestPopup::GetReward() {
    return SequenceExtensions::RemoveRandom(rewards);
}

void ChestPopup::HideMoreKeysButton() {
    if (BaseButton* button = noThanksButton.Get()) {
        // The pending scale tween must be killed before the scale is zeroed, or its delayed start
        // would bring the button back.
        platform::Tweens::Kill(button->transform());
        button->transform()->SetLocalScale({0, 0, 1});
    }
    if (BaseButton* button = moreKeysButton.Get())
        button->SetActive(false);
}

// The refill shows at once, while the no-thanks button waits 1 second and then grows for 0.2,
// reaching full size after 1.2 seconds. The transform serves as the tween's id so that
// HideMoreKeysButton can kill it.
void ChestPopup::ShowMoreKeysButton() {
    if (BaseButton* button = moreKeysButton.Get())
        button->SetActive(true);
    if (BaseButton* button = noThanksButton.Get()) {
        platform::Tweens::Kill(button->transform());
        platform::TweenScale(button->transform(), 1, 0.2f)
            .SetDelay(1)
            .SetEase(platform::Ease::InOutSine)
            .SetId(button->transform());
    }
}

void ChestPopup::ShowContinueButton() {
    if (BaseButton* button = continueButton.Get()) {
        // The template leaves this button both inactive and at zero scale, so it needs activating
        // as well as scaling up.
        button->SetActive(true);
        platform::TweenScale(button->transform(), 1, 0.2f).SetEase(platform::Ease::OutBack);
    }
}

void ChestPopup::OnNoThanksClicked() {
    Disappear();
}

void ChestPopup::OnMoreKeysClicked() {
    // One request at a time: a second tap while the video plays asks nothing more.
    if (refillInFlight)
        return;
    platform::Ref<RewardedService> rewarded = Kesto::GetService<RewardedService>();
    // Leaving before refillInFlight is set keeps a missing service from blocking later taps.
    if (!rewarded) {
        platform::Log::Error("ChestPopup: there is no rewarded service for the key refill");
        return;
    }
    refillInFlight = true;
    platform::Ref<ChestPopup> self(this);
    rewarded->RewardedAction(
        IsAppearedFromUI ? RewardedService::ChestMoreKeysHomeMenu : RewardedService::ChestMoreKeys,
        RewardedService::CurrentLevelExtras(), [self](bool success) {
            ChestPopup* popup = self.Get();
            if (!popup)
                return;
            // Cleared on failure as well as success, so that a refused or skipped video can be
            // asked for again.
            popup->refillInFlight = false;
            if (success)
                popup->MoreKeysSuccess();
        });
}

// The refill sets the balance instead of adding to it: a stored balance of 1 becomes 3, not 4. The
// count, the currency and the key row all get the same number.
void ChestPopup::MoreKeysSuccess() {
    keyCount = kRefillKeys;
    if (KestoCurrency* keys =
            currencyService ? currencyService->GetCurrency(CurrencyService::Keys) : nullptr)
        keys->SetCurrency(kRefillKeys, true);
    if (KeyIndicatorHandler* row = keyIndicator.Get())
        row->SetKeyCount(kRefillKeys, true);
    HideMoreKeysButton();
}

void ChestPopup::ShowOutOfKeysToast() {
    InterfaceRef<IToastSource> toasts = Kesto::FindImplementation<IToastSource>();
    if (!toasts)
        return;
    ToastRequest request;
    request.text = kOutOfKeysText;
    request.fontSize = 130;
    if (platform::Transform* start = feedbackStartPosition.Get())
        request.worldPosition = start->position();
    request.waitSeconds = 1;
    request.fontMaterial = 3;
    toasts->ShowToast(request);
}

}  // namespace game

/*
 * Draws a skin cell from its own copy of the skin's data and turns taps into purchases, claims,
 * selections or a locked-skin reaction. AssignData fills the copy and the drawing methods read it,
 * so data must be assigned before they show anything useful. A tap goes through OnButtonClicked,
 * which updates the copy and UnlockableService, tells the click listeners and ends in
 * ReactToStatus. A claim finishes later, in OnClaimed, once the rewarded action reports back. The
 * host is asked to refresh its unlock buttons after a successful unlock.
 */
#include "game/meta/unlockables/unlockable_button_handler.h"

#include <fmt/format.h>

#include "game/foundation/services/kesto.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/rewarded/rewarded_service.h"
#include "game/meta/unlockables/unlockable_service.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/hud/i_toast_source.h"
#include "game/ui/hud/skin_image.h"
#include "game/ui/popups/popup_service.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_atlas.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sdk/haptics/haptics.h"

namespace game {
namespace {

// Does nothing for an empty reference, so a template may leave a badge out.
void SetActive(const platform::Ref<platform::GameObject>& go, bool active) {
    if (platform::GameObject* g = go.Get())
        g->SetActive(active);
}

}  // namespace

void UnlockableButtonHandler::Awake() {
    if (DefaultButton* b = button.Get()) {
        // Captures a Ref instead of this, so a click delivered after the cell is gone is ignored.
        platform::Ref<UnlockableButtonHandler> self(this);
        clickToken_ = b->OnPointerClickEvent().Connect([self] {
            if (UnlockableButtonHandler* cell = self.Get())
                cell->OnButtonClicked();
        });
    }
}

void UnlockableButtonHandler::Start() {
    _currencyService = Kesto::GetService<CurrencyService>();
    _popupService = Kesto::GetService<PopupService>();
}

void UnlockableButtonHandler::OnDestroy() {
    clickToken_.Disconnect();
    _warningSeq.Kill();
}

// Looked up on first use rather than in Start, so AssignData works on a cell whose Start has not
// run. An empty result is looked up again on the next call.
UnlockableService* UnlockableButtonHandler::Service() {
    if (!_unlockableService)
        _unlockableService = Kesto::GetService<UnlockableService>();
    return _unlockableService.Get();
}

void UnlockableButtonHandler::AssignData(const UnlockableData& data,
                                         const CellBackground& background) {
    unlockableData = data;
    // Draws from the stored copy, so it has to follow the assignment above.
    SetButtonStatus();
    SetBackground(background);
    UnlockableService* service = Service();
    // The claim badge follows the service's state, not the flag in the data.
    const bool pending =
        service && service->IsPendingClaim(data.Id) && !service->IsUnlocked(data.Id);
    SetActive(rewardedSkipItHandler, pending);
    const bool isGems = data.UnlockType == UnlockType::Gems;
    SetActive(priceFieldParent, isGems && !data.IsUnlocked);
    if (isGems && !data.IsUnlocked)
        if (platform::Text* price = priceField.Get())
            price->SetText(fmt::format("{0}", data.price));
}

// Redraws the lock, tint and price from the copy; call it after changing IsUnlocked.
void UnlockableButtonHandler::SetButtonStatus() {
    const bool unlocked = unlockableData.IsUnlocked;
    if (SkinImage* skin = skinImage.Get()) {
        // An unchanged skin is not shown again; only its tint is refreshed.
        if (skin->Shown() != unlockableData.Skin)
            skin->Show(unlockableData.Skin);
        skin->SetTint(unlocked ? platform::Color::White() : color);
    }
    if (platform::Image* lock = lockedImage.Get())
        lock->gameObject()->SetActive(!unlocked);
    if (unlockableData.UnlockType == UnlockType::Gems) {
        if (unlocked)
            if (platform::Text* price = priceField.Get())
                price->SetText(fmt::format("{0}", unlockableData.price));
        SetActive(priceFieldParent, !unlocked);
    }
}

// Changes just this cell's copy and look. The service is not told, so callers also call its Unlock
// to record the change.
void UnlockableButtonHandler::Unlock() {
    unlockableData.IsUnlocked = true;
    if (DefaultButton* b = button.Get())
        b->SetInteractable(true);
    SetButtonStatus();
}

void UnlockableButtonHandler::UpdateSelectionStatus(bool isSelected) {
    isSelectedDrawn_ = isSelected;
    if (platform::Image* outline = selectedOutline.Get())
        outline->gameObject()->SetActive(isSelected);
    // The enum value is the position in the sprite lists, so their order must follow UnlockType. A
    // type beyond the list's end keeps the current background.
    const auto index = static_cast<std::size_t>(unlockableData.UnlockType);
    const std::vector<CellBackground>& list = isSelected ? pickSprites : defaultSprites;
    if (index < list.size())
        SetBackground(list[index]);
}

void UnlockableButtonHandler::CloseSkipItHandler() {
    SetActive(rewardedSkipItHandler, false);
}

void UnlockableButtonHandler::SetBackground(const CellBackground& background) {
    if (platform::Image* bg = bgImage.Get()) {
        bg->SetSprite(platform::SpriteAtlas::Get(background.sprite));
        bg->SetColor(background.color.ToColor());
    }
}

void UnlockableButtonHandler::OnButtonClicked() {
    UnlockableService* service = Service();
    if (!service)
        return;
    if (unlockableData.UnlockType == UnlockType::Gems) {
        KestoCurrency* gems =
            _currencyService ? _currencyService->GetCurrency(CurrencyService::Gems) : nullptr;
        // An exact balance is enough: with a price of 120, 120 gems buy the skin and leave 0,
        // while 119 do not.
        if (gems && !unlockableData.IsUnlocked && gems->Currency() >= unlockableData.price) {
            // Marks the copy first, so the service receives data that is already unlocked and
            // ReactToStatus below gives the success feedback.
            Unlock();
            service->Unlock(unlockableData, true);
            gems->AddCurrency(-unlockableData.price, false);
            // Comes after the gems are taken, so the host judges the other cells by the reduced
            // balance.
            if (IUnlockableCellHost* host = host_.Get())
                host->CheckGemUnlockAvailability();
            SetActive(priceFieldParent, false);
        }
    } else if (unlockableData.UnlockType == UnlockType::Score) {
        if (unlockableData.isPendingClaim && !unlockableData.IsUnlocked)
            ClaimPending();
        else if (unlockableData.IsUnlocked)
            service->UnlockableSelected(unlockableData);
    }
    // Listeners see the result of a purchase in Data(), but a claim has usually only been
    // requested by now. Without an UnlockableService the early return above skips this signal too.
    onClick.Emit(this);
    ReactToStatus();
}

// One claim video at a time: taps while it plays ask for nothing more.
void UnlockableButtonHandler::ClaimPending() {
    if (claimInFlight_)
        return;
    platform::Ref<RewardedService> rewarded = Kesto::GetService<RewardedService>();
    if (!rewarded)
        return;
    // Set before the request, so a callback that arrives immediately still clears it. Without a
    // rewarded service the method has already returned and the flag stays false.
    claimInFlight_ = true;
    // The video can outlast the cell; the Ref makes a late answer harmless.
    platform::Ref<UnlockableButtonHandler> self(this);
    rewarded->RewardedAction(RewardedService::ClaimSkin, RewardedService::CurrentLevelExtras(),
                             [self](bool success) {
                                 if (UnlockableButtonHandler* cell = self.Get())
                                     cell->OnClaimed(success);
                             });
}

void UnlockableButtonHandler::OnClaimed(bool success) {
    // Cleared before the success check, so a failed or abandoned video can be tried again with
    // another tap.
    claimInFlight_ = false;
    UnlockableService* service = Service();
    if (!success || !service)
        return;
    Unlock();
    service->Unlock(unlockableData, true);
    // Both service calls receive the copy with isPendingClaim still set; it is cleared only
    // afterwards.
    service->TryRemovePendingClaim(unlockableData);
    unlockableData.IsUnlocked = true;
    unlockableData.isPendingClaim = false;
    CloseSkipItHandler();
    if (IUnlockableCellHost* host = host_.Get())
        host->CheckScoreUnlockAvailability();
}

// Feedback for the state after the tap: a light haptic when unlocked, otherwise a toast where
// there is a text, a warning haptic and a shaking lock.
void UnlockableButtonHandler::ReactToStatus() {
    if (unlockableData.IsUnlocked) {
        sdk::Haptics::PlayPreset(sdk::HapticPreset::LightImpact);
        _warningSeq.Kill(false);
        return;
    }
    const char* text = nullptr;
    switch (unlockableData.UnlockType) {
        case UnlockType::Gems:
            text = kEarnGemsText;
            break;
        case UnlockType::Key:
            text = kCollectKeysText;
            break;
        case UnlockType::Score:
            // A pending skin needs no score hint, as the tap has just asked for its video; the
            // haptic and the shake still follow.
            text = unlockableData.isPendingClaim ? nullptr : kScoreText;
            break;
        default:
            break;
    }
    if (text) {
        if (InterfaceRef<IToastSource> toasts = Kesto::FindImplementation<IToastSource>()) {
            ToastRequest request;
            request.text = text;
            request.fontSize = 130;
            IUnlockableCellHost* host = host_.Get();
            // Without a host the toast starts at the cell itself.
            request.worldPosition = host ? host->ToastStartPosition() : transform()->position();
            request.waitSeconds = 1;
            request.fontMaterial = 0;
            toasts->ShowToast(request);
        }
    }
    sdk::Haptics::PlayPreset(sdk::HapticPreset::Warning);
    // Completing the running shake first returns the lock to its rest angle; killing it midway
    // would leave it tilted, and quick taps would add up.
    if (_warningSeq) {
        _warningSeq.Complete();
        _warningSeq.Kill();
    }
    if (platform::Image* lock = lockedImage.Get())
        _warningSeq = platform::TweenPunchRotation(lock->transform(), 30, 1, 10, 1)
                          .SetEase(platform::Ease::Linear)
                          .SetOwner(this);
}

}  // namespace game

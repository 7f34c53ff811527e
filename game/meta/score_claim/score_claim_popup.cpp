/*
 * Offers one skin and settles it by claim or refusal. PreAppear picks and draws the skin; the
 * claim button sends it through the rewarded service, the lose button parks it, and both outcomes
 * close the popup. claimInFlight blocks both buttons while an answer is awaited, and isClosing
 * blocks them once the outcome is settled. A failed video clears only the first flag, so the offer
 * stays open.
 */
#include "game/meta/score_claim/score_claim_popup.h"

#include "game/foundation/services/kesto.h"
#include "game/meta/rewarded/rewarded_service.h"
#include "game/meta/unlockables/unlockable_service.h"
#include "game/ui/hud/skin_picture.h"
#include "platform/core/log.h"
#include "platform/tween/ease.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

void ScoreClaimPopup::Initialize() {
    BasePopup::Initialize();
    // The handlers hold a Ref instead of this, so a click that arrives after the popup is gone
    // does nothing.
    platform::Ref<ScoreClaimPopup> self(this);
    if (BaseButton* button = claimButton.Get())
        button->OnPointerClickEvent()
            .Connect([self] {
                if (ScoreClaimPopup* popup = self.Get())
                    popup->OnClaimButtonClicked();
            })
            .BindTo(*button);
    if (BaseButton* button = loseButton.Get())
        button->OnPointerClickEvent()
            .Connect([self] {
                if (ScoreClaimPopup* popup = self.Get())
                    popup->OnLoseButtonClicked();
            })
            .BindTo(*button);
}

void ScoreClaimPopup::PreAppear() {
    BasePopup::PreAppear();
    if (platform::Ref<DataService> dataService = GetDataService())
        dataService->SetIsShownSkinClaimPopup(true);
    service = Kesto::GetService<UnlockableService>();
    // Without the service the record is empty, which makes PostAppear close the popup.
    data = service ? service->GetAvailableUnlockableWithScore() : UnlockableData{};
    if (platform::Transform* holder = selectedSkin.Get())
        SkinPicture::Draw(holder, data.Skin);
    if (platform::Transform* group = skinGroup.Get())
        platform::TweenScale(group, kPulseScale, kPulseSeconds)
            .SetEase(platform::Ease::InOutSine)
            .SetLoops(-1, platform::LoopType::Yoyo)
            .SetOwner(this);
}

void ScoreClaimPopup::PostAppear() {
    BasePopup::PostAppear();
    // Nothing on offer: the popup has nothing to ask and goes at once.
    if (data.IsEmpty())
        Disappear();
}

void ScoreClaimPopup::OnClaimButtonClicked() {
    if (claimInFlight || isClosing || data.IsEmpty())
        return;
    platform::Ref<RewardedService> rewarded = Kesto::GetService<RewardedService>();
    if (!rewarded) {
        platform::Log::Error("ScoreClaimPopup: there is no rewarded service for the claim");
        return;
    }
    framework::EventParameters extras = RewardedService::CurrentLevelExtras();
    extras[RewardedService::RewardedIdExtra] = data.Id;
    // Must be set before the call: a ticket makes the callback run inside RewardedAction, and
    // setting the flag afterwards would leave both buttons blocked.
    claimInFlight = true;
    platform::Ref<ScoreClaimPopup> self(this);
    rewarded->RewardedAction(RewardedService::SkinClaim, std::move(extras), [self](bool success) {
        ScoreClaimPopup* popup = self.Get();
        if (!popup)
            return;
        // Cleared before the outcome is looked at, so a failed video can be tried again.
        popup->claimInFlight = false;
        if (!success || popup->isClosing)
            return;
        popup->OnSuccess();
        // The skin may have been parked by an earlier refusal; once unlocked it must not stay
        // claimable.
        if (popup->service)
            popup->service->TryRemovePendingClaim(popup->data);
    });
}

void ScoreClaimPopup::OnSuccess() {
    if (service && !data.IsEmpty()) {
        service->Unlock(data, true);
        service->UnlockableSelected(data);
    }
    isClosing = true;
    Disappear();
}

void ScoreClaimPopup::OnLoseButtonClicked() {
    if (isClosing || claimInFlight)
        return;
    // An empty record is never parked: there is no skin to claim later.
    if (service && !data.IsEmpty())
        service->AddPendingClaim(data);
    isClosing = true;
    Disappear();
}

void ScoreClaimPopup::PreDisappear() {
    BasePopup::PreDisappear();
    // Both buttons change the service before they call Disappear, so this check sees the unlock or
    // the parked claim.
    if (service)
        service->CheckUnlockableStatus();
}

}  // namespace game

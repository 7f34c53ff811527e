/*
 * Update polls the ticket state every frame and touches the image only when that state changes.
 * AnimateButton is separate: it runs an endless pulse on this object's transform until OnDestroy
 * or another AnimateButton call kills it.
 */
#include "game/menus/common/rewarded_skip_it_handler.h"

#include "game/foundation/services/kesto.h"
#include "game/meta/rewarded/rewarded_service.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

RewardedService* RewardedSkipItHandler::Rewarded() {
    if (!rewardedService)
        rewardedService = Kesto::GetService<RewardedService>();
    return rewardedService.Get();
}

void RewardedSkipItHandler::Update() {
    RewardedService* service = Rewarded();
    const bool hasTicket = service && service->HasTicket();
    // Without the observed flag, a start with no ticket would equal hadTicket's initial false and
    // the first sprite would not be set.
    if (observed && hasTicket == hadTicket)
        return;
    observed = true;
    hadTicket = hasTicket;
    if (platform::Image* image = refImage.Get())
        image->SetSprite(hasTicket ? skipIt : rewarded);
}

void RewardedSkipItHandler::AnimateButton() {
    if (seq.IsActive())
        seq.Kill(true);
    seq = platform::Tweens::NewSequence(*this);
    seq.SetId(transform());
    seq.AppendInterval(2.5f);
    // Four yoyo legs of 0.06 s go up, down, up, down, so the even count ends at the starting
    // scale. One cycle lasts 2.5 + 0.24 + 1 = 3.74 s.
    seq.Append(
        platform::TweenScale(transform(), 1.1f, 0.06f).SetLoops(4, platform::LoopType::Yoyo));
    seq.AppendInterval(1.0f);
    seq.SetLoops(-1);
}

void RewardedSkipItHandler::OnDestroy() {
    if (seq.IsActive())
        seq.Kill(false);
}

}  // namespace game

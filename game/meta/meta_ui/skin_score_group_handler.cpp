/*
 * Sets and animates a fill bar from two services, one for the score and one for the skins. Start
 * chooses the first state or hides the object, Fill animates towards the present value and Clear
 * resets it. All three look the services up afresh, so nothing is cached between calls.
 */
#include "game/meta/meta_ui/skin_score_group_handler.h"

#include <memory>

#include "game/foundation/config/i_skin_configs.h"
#include "game/foundation/player/data_service.h"
#include "game/foundation/services/kesto.h"
#include "game/meta/unlockables/unlockable_service.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/tween/ease.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"

namespace game {

// With a total of 250, 100 at the last claim and 200 per skin, progress is 150 / 200 = 0.75. The
// value is not capped here: a total of 500 gives 2. On false the argument is left untouched.
bool SkinScoreGroupHandler::Progress(float& progress) {
    platform::Ref<UnlockableService> skins = Kesto::GetService<UnlockableService>();
    std::shared_ptr<ISkinConfigs> configs = skins ? skins->Configs() : nullptr;
    const int perSkin = configs ? configs->ScoreToUnlockSkin() : 0;
    if (perSkin <= 0)
        return false;
    platform::Ref<DataService> data = Kesto::GetService<DataService>();
    // Without the data service the score made counts as zero, and the call still succeeds.
    const int made = data ? data->TotalScore() - data->LastClaimedScore() : 0;
    progress = static_cast<float>(made) / static_cast<float>(perSkin);
    return true;
}

bool SkinScoreGroupHandler::HasLockedScoreSkin() const {
    platform::Ref<UnlockableService> skins = Kesto::GetService<UnlockableService>();
    return skins && skins->HasAvailableUnlockableWithScore();
}

void SkinScoreGroupHandler::SetShown(bool shown) {
    gameObject()->SetActive(shown);
}

void SkinScoreGroupHandler::Start() {
    platform::Image* bar = fillBar.Get();
    if (!bar)
        return;
    // Full is the starting state, and it is what stays on screen outside the shop when no score
    // skin is left.
    bar->SetFillAmount(1);
    float progress = 0;
    if (!Progress(progress)) {
        platform::Log::Warning("[SkinScoreGroupHandler] No score per skin is set; the bar hides.");
        SetShown(false);
        return;
    }
    if (HasLockedScoreSkin())
        bar->SetFillAmount(progress);
    else if (isOnShopPopup)
        SetShown(false);
}

void SkinScoreGroupHandler::Fill() {
    platform::Image* bar = fillBar.Get();
    float progress = 0;
    if (!bar || !Progress(progress))
        return;
    // The callback checks this reference on each update, as the image may be destroyed before the
    // tween ends.
    platform::Ref<platform::Image> target(bar);
    platform::Tweens::Value(*bar, bar->fillAmount(), progress, kFillSeconds, [target](float v) {
        if (platform::Image* b = target.Get())
            b->SetFillAmount(v);
    }).SetEase(platform::Ease::InOutSine);
}

void SkinScoreGroupHandler::Clear() {
    platform::Image* bar = fillBar.Get();
    if (!bar)
        return;
    // Running tweens go first; a fill still under way would otherwise overwrite the value set
    // next.
    platform::Tweens::KillAll(*bar, false);
    bar->SetFillAmount(HasLockedScoreSkin() ? 0.0f : 1.0f);
}

}  // namespace game

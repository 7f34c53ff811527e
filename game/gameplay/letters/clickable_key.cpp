#include "game/gameplay/letters/clickable_key.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

void ClickableKey::Show(IKeyCollector* collector) {
    collector_ = collector;
    collectorLife_ = dynamic_cast<platform::Object*>(collector);
    gameObject()->SetActive(true);
    platform::Tweens::KillTarget(*transform());
    platform::TweenLocalRotation(transform(), kSpin, 1)
        .SetRelative()
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1, platform::LoopType::Incremental);
}

void ClickableKey::Hide() {
    platform::Tweens::KillTarget(*transform());
    gameObject()->SetActive(false);
}

bool ClickableKey::IsShown() const {
    return gameObject()->activeSelf();
}

void ClickableKey::OnClickDown() {
    // The tap's clicks run in contact order: the target that carries the key may have
    // cleared (and hidden it) earlier in the same tap, and the key still counts.
    IKeyCollector* collector = collectorLife_ ? collector_ : nullptr;
    collector_ = nullptr;
    collectorLife_.Reset();
    if (collector)
        collector->PlayerCollectKey();
    Hide();
}

}  // namespace game

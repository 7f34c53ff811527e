#include "game/gameplay/targets/clickable_key.h"

#include "platform/core/game_object.h"

namespace game {

void ClickableKey::Show(IKeyCollector* collector) {
    collector_ = collector;
    collectorLife_ = dynamic_cast<platform::Object*>(collector);
    gameObject()->SetActive(true);
}

void ClickableKey::Hide() {
    collector_ = nullptr;
    collectorLife_.Reset();
    gameObject()->SetActive(false);
}

bool ClickableKey::IsShown() const {
    return gameObject()->activeSelf();
}

void ClickableKey::OnClickDown() {
    if (!IsShown())
        return;
    IKeyCollector* collector = collectorLife_ ? collector_ : nullptr;
    Hide();
    if (collector)
        collector->PlayerCollectKey();
}

}  // namespace game

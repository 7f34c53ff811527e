#include "game/gameplay/targets/clickable_key.h"

#include "platform/core/game_object.h"

namespace game {

void ClickableKey::Show(IKeyCollector* collector) {
    collector_ = collector;
    collectorLife_ = dynamic_cast<platform::Object*>(collector);
    gameObject()->SetActive(true);
}

void ClickableKey::Hide() {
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
    Hide();
    if (collector)
        collector->PlayerCollectKey();
}

}  // namespace game

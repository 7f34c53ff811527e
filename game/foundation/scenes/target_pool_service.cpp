/*
 * Walks the whole list at each cleanup; entries whose object was destroyed read empty and are
 * skipped, not erased.
 */
#include "game/foundation/scenes/target_pool_service.h"

#include "platform/core/transform.h"

namespace game {

void TargetPoolService::CleanupAllTargets() {
    for (const platform::Ref<platform::GameObject>& target : targets) {
        if (!target)
            continue;
        target->SetActive(false);
        target->transform()->SetParent(transform(), false);
    }
}

}  // namespace game

/*
 * Finds or makes gameplay targets and takes them back. A request is checked first, then the list
 * of made targets is searched for a switched-off one that fits, and failing that a new object is
 * made under the pool and remembered. Nothing records that a target is free except its object's
 * active flag, so a caller that leaves a target switched off can be handed the same one again.
 */
#include "game/gameplay/targets/target_pool_service.h"

#include "game/gameplay/targets/breakable_type.h"
#include "game/gameplay/targets/target_base.h"
#include "game/gameplay/targets/targets_view.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/core/transform.h"

namespace game {

void TargetPoolService::UseDefaultTemplates() {
    targetStandardTemplate = TargetsView::Standard();
    targetBreakableIceTemplate = TargetsView::Breakable(BreakableType::Ice);
    targetBreakableWoodTemplate = TargetsView::Breakable(BreakableType::Wood);
    targetBreakableRockTemplate = TargetsView::Breakable(BreakableType::Stone);
    targetBreakableIronTemplate = TargetsView::Breakable(BreakableType::Iron);
}

TargetBase* TargetPoolService::GetTarget(TargetType type, int bType) {
    if (type != TargetType::Standard && type != TargetType::Breakable)
        return nullptr;
    if (type == TargetType::Breakable && (bType < 1 || bType > 4)) {
        // No template holds such a kind: a stand-in would never be found again.
        platform::Log::Error("TargetPoolService has no breakable of kind " + std::to_string(bType));
        return nullptr;
    }
    // Entries whose object has been destroyed read as null and are passed over, not removed.
    for (const platform::Ref<TargetBase>& ref : targets) {
        TargetBase* target = ref.Get();
        if (!target || target->gameObject()->activeSelf() || target->Type() != type)
            continue;
        // An unused breakable's health equals its kind, 1 for ice up to 4 for iron, so health
        // tells the kinds apart. This depends on a cracked breakable getting its full health back
        // before it is free again.
        if (type == TargetType::Breakable && target->Health() != bType)
            continue;
        return target;
    }
    return SpawnTarget(type, bType);
}

const platform::Template& TargetPoolService::GetBaseByType(TargetType type, int bType) const {
    if (type == TargetType::Breakable) {
        switch (bType) {
            case static_cast<int>(BreakableType::Ice):
                return targetBreakableIceTemplate;
            case static_cast<int>(BreakableType::Wood):
                return targetBreakableWoodTemplate;
            case static_cast<int>(BreakableType::Stone):
                return targetBreakableRockTemplate;
            case static_cast<int>(BreakableType::Iron):
                return targetBreakableIronTemplate;
            default:
                break;
        }
    }
    return targetStandardTemplate;
}

TargetBase* TargetPoolService::SpawnTarget(TargetType type, int bType) {
    const platform::Template& tmpl = GetBaseByType(type, bType);
    if (!tmpl) {
        platform::Log::Error("TargetPoolService has no template for target type " +
                             std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    platform::GameObject* go = platform::Instantiate(tmpl, transform());
    auto* target = go ? go->GetComponent<TargetBase>() : nullptr;
    if (target)
        targets.emplace_back(target);
    return target;
}

// Takes back targets still in play as well as free ones. Moving them under the pool matters as
// much as switching them off: one left under a game scene's object would go with that scene.
void TargetPoolService::CleanupAllTargets() {
    for (const platform::Ref<TargetBase>& ref : targets) {
        TargetBase* target = ref.Get();
        if (!target)
            continue;
        target->Cleanup();
        target->transform()->SetParent(transform(), false);
    }
}

}  // namespace game

/*
 * Runs an arc that takes its angle, look and speed from assigned data and is destroyed, not
 * pooled, on its first tap.
 */
#include "game/gameplay/targets/target_sequential.h"

#include "game/gameplay/targets/target_area.h"
#include "platform/core/objects.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"

namespace game {

void TargetSequential::AssignData(const TargetData& value, const TargetAreaData& areaData) {
    data = value;
    transform()->SetLocalRotation(data.angle);
    ChangeVisual(areaData);
    SetSpeed(data.speed);
}

void TargetSequential::OnClickDown() {
    // The clear goes out before the destroy, so whoever hears it still gets a live target.
    RaiseTargetClear();
    platform::Destroy(gameObject());
}

void TargetSequential::SetColor(platform::Color color) {
    if (targetArea)
        targetArea->ChangeColor(color.WithAlpha(0.7f), 0);
}

void TargetSequential::ChangeColor() {
    if (feverModeColors.empty() || !targetArea)
        return;
    // With the empty list turned away above, there is at least index 0 to pick.
    int pick = platform::Random::Range(0, static_cast<int>(feverModeColors.size()));
    targetArea->ChangeColor(feverModeColors[static_cast<std::size_t>(pick)], 0);
}

}  // namespace game

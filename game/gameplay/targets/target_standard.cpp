#include "game/gameplay/targets/target_standard.h"

#include "game/gameplay/targets/target_area.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"

namespace game {

void TargetStandard::AssignData(const TargetData& value, const TargetAreaData& areaData) {
    data = value;
    transform()->SetLocalRotation(data.angle);
    ChangeVisual(areaData);
    SetSpeed(data.speed);
}

// While the clear is raised the object is still active, so a batch spawned in answer cannot be
// given this same arc, which Cleanup would then switch off under it.
void TargetStandard::OnClickDown() {
    RaiseTargetClear();
    Cleanup();
}

void TargetStandard::SetColor(platform::Color color) {
    if (targetArea)
        targetArea->ChangeColor({color.r, color.g, color.b, 0.9f}, 0);
}

// Switching the object off is what marks the arc as free for the pool.
void TargetStandard::Cleanup() {
    TargetBase::Cleanup();
    gameObject()->SetActive(false);
}

}  // namespace game

/*
 * Runs an arc that is worn down by holding. AssignData loads the health, and each OnHold call
 * drains it by frame time, updates the text and, at 0 or below, raises the clear event and
 * destroys the object.
 */
#include "game/gameplay/targets/target_hold.h"

#include <cmath>
#include <string>

#include "game/gameplay/targets/target_area.h"
#include "platform/core/objects.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/world_text.h"

namespace game {

void TargetHold::AssignData(const TargetData& value, const TargetAreaData& areaData) {
    data = value;
    transform()->SetLocalRotation(data.angle);
    ChangeVisual(areaData);
    holdHealth_ = static_cast<float>(data.health);
    ShowHealth();
    if (healthText)  // kept upright whatever the target's angle
        healthText->transform()->SetRotation(0);
    SetSpeed(data.speed);
}

void TargetHold::SetColor(platform::Color color) {
    if (targetArea)
        targetArea->ChangeColor(color.WithAlpha(0.7f), 0);
}

void TargetHold::OnHold() {
    // Scaling by frame time makes the drain independent of frame rate: 300 health lasts 2 s.
    holdHealth_ -= kDrainPerSecond * platform::Time::deltaTime();
    ShowHealth();
    if (holdHealth_ <= 0) {
        // Raised before Destroy, so listeners still get a usable target.
        RaiseTargetClear();
        platform::Destroy(gameObject());
    }
}

void TargetHold::ChangeColor() {
    if (feverModeColors.empty() || !targetArea)
        return;
    int pick = platform::Random::Range(0, static_cast<int>(feverModeColors.size()));
    targetArea->ChangeColor(feverModeColors[static_cast<std::size_t>(pick)], 0);
}

void TargetHold::ShowHealth() {
    // Rounded for display alone: at 0.4 the text reads 0 while the target still stands.
    if (healthText)
        healthText->SetText(std::to_string(static_cast<int>(std::lround(holdHealth_))));
}

}  // namespace game

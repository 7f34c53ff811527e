// An arc that drains while held: its health falls by 150 a second of hold and it clears
// at 0. The target manager does not spawn it.
#pragma once

#include <vector>

#include "game/gameplay/targets/target_base.h"

namespace platform {
class WorldText;
}

namespace game {

class TargetHold final : public TargetBase {
  public:
    static constexpr float kDrainPerSecond = 150;

    void AssignData(const TargetData& data, const TargetAreaData& areaData) override;
    void OnClickUp() override {}
    void SetColor(platform::Color color) override;
    void OnHold() override;
    // Tints the arc with one of the fever colours, drawn at random.
    void ChangeColor();

    float HoldHealth() const { return holdHealth_; }
    void SetHealthText(platform::WorldText* text) { healthText = text; }
    std::vector<platform::Color> feverModeColors;

  private:
    void ShowHealth();
    TargetData data;
    platform::WorldText* healthText = nullptr;
    float holdHealth_ = 0;
};

}  // namespace game

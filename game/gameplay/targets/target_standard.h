// The plain arc: the first tap that touches it clears it.
#pragma once

#include "game/gameplay/targets/target_base.h"

namespace game {

class TargetStandard final : public TargetBase {
  public:
    TargetStandard() { type = TargetType::Standard; }
    void AssignData(const TargetData& data, const TargetAreaData& areaData) override;
    void OnClickDown() override;
    void OnClickUp() override {}
    void SetColor(platform::Color color) override;
    // Back to the pool: the base clean-up, then the object goes off.
    void Cleanup() override;
    void Hide() { Cleanup(); }
    const TargetData& Data() const { return data; }

  private:
    TargetData data;
};

}  // namespace game

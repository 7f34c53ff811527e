// An arc of a sequence: the first tap clears and destroys it. The target manager does
// not spawn it.
#pragma once

#include <vector>

#include "game/gameplay/targets/target_base.h"

namespace game {

class TargetSequential final : public TargetBase {
  public:
    void AssignData(const TargetData& data, const TargetAreaData& areaData) override;
    void OnClickDown() override;
    void OnClickUp() override {}
    void SetColor(platform::Color color) override;
    void ChangeColor();

    std::vector<platform::Color> feverModeColors;

  private:
    TargetData data;
};

// The arc area of a sequential target; its hooks have nothing to do yet.
class SequentialTargetArea final : public platform::Component {
  public:
    void HitSuccess() {}
    void RevertToInitial() {}
};

}  // namespace game

// Measures the frame rate over the last frameRange frames from the unscaled frame time:
// average, highest and lowest. Frames not measured yet count as 0, so the average
// climbs during the first frameRange frames.
#pragma once

#include <vector>

#include "game/foundation/services/base_service.h"

namespace game {

class FPSCounter final : public BaseService<FPSCounter> {
  public:
    int AverageFPS() const { return averageFPS; }
    int HighestFPS() const { return highestFPS; }
    int LowestFPS() const { return lowestFPS; }

    // Frames measured; below 1 counts as 1. Set on the scene object.
    int frameRange = 60;

  protected:
    void Update() override;

  private:
    void RebuildBuffer();
    void Store(float fps);
    void Measure();

    int averageFPS = 0;
    int highestFPS = 0;
    int lowestFPS = 0;
    std::vector<int> fpsBuffer;
    int fpsBufferIndex = 0;
};

}  // namespace game

// Quality levels and the render pipeline settings of the world: how many levels, their
// names, the current one, stepping up and down, and the anti-aliasing sample count.
// Each level names its pipeline settings; anti-aliasing above 1 sample smooths scaled
// textures (bilinear filtering), 1 draws them point-sampled.
#pragma once

#include <string>
#include <vector>

#include "platform/core/signal.h"
#include "platform/core/world_service.h"

namespace platform {

struct RenderPipelineSettings {
    std::string name;
    int msaaSampleCount = 4;   // 1: off
    float particleBudget = 1;  // fraction of each particle system's maximum
};

struct QualityLevel {
    std::string name;
    RenderPipelineSettings pipeline;
};

class RenderSettings : public WorldService {
  public:
    RenderSettings();

    // Levels from lowest to highest: "Low", "Medium", "High"; current starts at "High".
    int qualityLevelCount() const { return static_cast<int>(levels_.size()); }
    const std::vector<std::string>& qualityNames() const { return names_; }
    int GetQualityLevel() const { return current_; }
    const std::string& qualityLevelName() const { return levels_[current_].name; }
    // Clamped to the valid range; applyExpensiveChanges is accepted for callers'
    // sake (every change here is cheap).
    void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    void IncreaseLevel(bool applyExpensiveChanges = true);
    void DecreaseLevel(bool applyExpensiveChanges = true);

    // The pipeline settings of the current level (the anti-aliasing setting lives there).
    RenderPipelineSettings& currentPipeline() { return levels_[current_].pipeline; }
    const RenderPipelineSettings& currentPipeline() const { return levels_[current_].pipeline; }
    int antiAliasing() const { return currentPipeline().msaaSampleCount; }
    // 1, 2, 4 or 8; other values are rounded down to one of them (0 or less: 1).
    void SetAntiAliasing(int samples);

    // Raised with the new level when the quality level changes.
    Sink<int> OnQualityChanged() { return qualityChanged_.GetSink(); }

  private:
    std::vector<QualityLevel> levels_;
    std::vector<std::string> names_;
    int current_;
    Signal<int> qualityChanged_;
};

}  // namespace platform

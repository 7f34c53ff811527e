/*
 * Sets up three quality levels with their pipeline settings and keeps changes to the current level
 * within range.
 */
#include "platform/render/render_settings.h"

#include <algorithm>

namespace platform {

RenderSettings::RenderSettings() {
    levels_ = {{"Low", {"Pipeline-Low", 1, 0.5f}},
               {"Medium", {"Pipeline-Medium", 2, 0.75f}},
               {"High", {"Pipeline-High", 4, 1.0f}}};
    for (const auto& l : levels_)
        names_.push_back(l.name);
    current_ = static_cast<int>(levels_.size()) - 1;
}

// Clamping before comparing means a step past either end raises no signal.
void RenderSettings::SetQualityLevel(int level, bool /*applyExpensiveChanges*/) {
    level = std::clamp(level, 0, qualityLevelCount() - 1);
    if (level == current_)
        return;
    current_ = level;
    qualityChanged_.Emit(level);
}

void RenderSettings::IncreaseLevel(bool applyExpensiveChanges) {
    SetQualityLevel(current_ + 1, applyExpensiveChanges);
}

void RenderSettings::DecreaseLevel(bool applyExpensiveChanges) {
    SetQualityLevel(current_ - 1, applyExpensiveChanges);
}

// The last step not above the request wins: 3 gives 2. The value belongs to the current level, so
// switching levels switches it too.
void RenderSettings::SetAntiAliasing(int samples) {
    int v = 1;
    for (int s : {2, 4, 8})
        if (samples >= s)
            v = s;
    currentPipeline().msaaSampleCount = v;
}

}  // namespace platform

#include "platform/ui/canvas_scaler.h"

#include <cmath>

namespace platform {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize)
        return scaleFactor_ > 0 ? scaleFactor_ : 1.0f;
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screen.x <= 0 ||
        screen.y <= 0)
        return 1.0f;
    // Blending in log space keeps a 2x wider and a 2x taller screen symmetric.
    float logW = std::log2(screen.x / referenceResolution_.x);
    float logH = std::log2(screen.y / referenceResolution_.y);
    return std::pow(2.0f, logW + (logH - logW) * match_);
}

}  // namespace platform

// Scales a root canvas so that layouts made for the 1080 x 1920 design resolution fit the
// screen, matching its width, its height or a blend of both.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

class CanvasScaler : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode scaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleMode m) { scaleMode_ = m; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 r) { referenceResolution_ = r; }
    // 0 matches the width, 1 the height; values between blend them logarithmically.
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = mathf::Clamp01(m); }
    // The factor used in ConstantPixelSize mode.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) { scaleFactor_ = f; }

    float ComputeScaleFactor(Vector2 screen) const;

  private:
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{1080, 1920};
    float match_ = 0;
    float scaleFactor_ = 1;
};

}  // namespace platform

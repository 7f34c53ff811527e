// Noise on a virtual camera: a profile (none: no noise) with amplitude and frequency
// gains (1: the profile as authored). The brain adds it to the camera it drives.
#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/render/noise_profile.h"

namespace platform {

class CameraNoise : public Component {
  public:
    const std::shared_ptr<const NoiseProfile>& profile() const { return profile_; }
    void SetProfile(std::shared_ptr<const NoiseProfile> p) { profile_ = std::move(p); }
    float amplitudeGain() const { return amplitudeGain_; }
    void SetAmplitudeGain(float g) { amplitudeGain_ = g; }
    float frequencyGain() const { return frequencyGain_; }
    void SetFrequencyGain(float g) { frequencyGain_ = g; }

    // The offset now; zero without a profile. Time runs on the scaled clock and
    // accumulates with the frequency gain, so changing the gain does not jump.
    Vector3 PositionOffset() const;
    float RotationOffset() const;
    void Advance(float dt);

  private:
    std::shared_ptr<const NoiseProfile> profile_;
    float amplitudeGain_ = 1;
    float frequencyGain_ = 1;
    double noiseTime_ = 0;
};

}  // namespace platform

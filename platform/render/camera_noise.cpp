/*
 * Both offsets sample the profile at one shared noise time, which only Advance moves, so they
 * match until the next advance.
 */
#include "platform/render/camera_noise.h"

namespace platform {

Vector3 CameraNoise::PositionOffset() const {
    if (!profile_)
        return {};
    return profile_->PositionOffset(noiseTime_, amplitudeGain_, 1);
}

float CameraNoise::RotationOffset() const {
    if (!profile_)
        return 0;
    return profile_->RotationOffset(noiseTime_, amplitudeGain_, 1);
}

void CameraNoise::Advance(float dt) {
    noiseTime_ += static_cast<double>(dt) * frequencyGain_;
}

}  // namespace platform

/*
 * Makes clips whose samples are finite and within -1 to 1, at a rate of at least 1.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples,
                                             int frequency) {
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name_ = std::move(name);
    clip->frequency_ = std::max(1, frequency);
    // NaN and infinities become silence; clamp alone would let NaN through.
    for (float& s : samples)
        s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    clip->data_ = std::move(samples);
    return clip;
}

}  // namespace platform

/*
 * Holds one target volume per group, replacing it when the group is set again, and passes itself
 * to the mixer to be blended in.
 */
#include "platform/audio/audio_mixer_snapshot.h"

#include <algorithm>

#include "platform/audio/audio_mixer.h"

namespace platform {

void AudioMixerSnapshot::SetVolume(const AudioMixerGroupPtr& group, float volume) {
    if (!group)
        return;
    // Keeping targets within 0..1 leaves -1 free as VolumeOf's answer for an unlisted group.
    volume = std::clamp(volume, 0.0f, 1.0f);
    for (auto& [g, v] : volumes_) {
        if (g == group) {
            v = volume;
            return;
        }
    }
    volumes_.emplace_back(group, volume);
}

float AudioMixerSnapshot::VolumeOf(const AudioMixerGroup& group) const {
    for (auto& [g, v] : volumes_)
        if (g.get() == &group)
            return v;
    return -1;
}

void AudioMixerSnapshot::TransitionTo(float timeToReach) {
    if (mixer_)
        mixer_->TransitionToSnapshot(*this, timeToReach);
}

}  // namespace platform

// A stored mix: target volumes for some of the mixer's groups. Moving to a snapshot
// blends each listed group from where it is to its target; others are left alone.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio_mixer_group.h"

namespace platform {

class AudioMixer;

class AudioMixerSnapshot {
  public:
    AudioMixerSnapshot(std::string name, AudioMixer* mixer)
        : name_(std::move(name)), mixer_(mixer) {}

    const std::string& name() const { return name_; }
    void SetVolume(const AudioMixerGroupPtr& group, float volume);
    // The snapshot's volume for the group, or -1 when it does not list it.
    float VolumeOf(const AudioMixerGroup& group) const;
    const std::vector<std::pair<AudioMixerGroupPtr, float>>& volumes() const { return volumes_; }

    // Moves the mixer to this snapshot over the time (seconds of game time).
    void TransitionTo(float timeToReach);

  private:
    std::string name_;
    AudioMixer* mixer_;
    std::vector<std::pair<AudioMixerGroupPtr, float>> volumes_;
};

using AudioMixerSnapshotPtr = std::shared_ptr<AudioMixerSnapshot>;

}  // namespace platform

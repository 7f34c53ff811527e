// One bus of the mixer: a volume (0..1, linear) that scales every source routed to it
// and to the groups below it.
#pragma once

#include <algorithm>
#include <memory>
#include <string>

namespace platform {

class AudioMixerGroup {
  public:
    AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
        : name_(std::move(name)), parent_(std::move(parent)) {}

    const std::string& name() const { return name_; }
    const std::shared_ptr<AudioMixerGroup>& parent() const { return parent_; }
    float volume() const { return volume_; }
    void SetVolume(float v) { volume_ = std::clamp(v, 0.0f, 1.0f); }
    // This group's volume times every parent's.
    float EffectiveVolume() const {
        float v = volume_;
        for (const AudioMixerGroup* g = parent_.get(); g; g = g->parent_.get())
            v *= g->volume_;
        return v;
    }

  private:
    std::string name_;
    std::shared_ptr<AudioMixerGroup> parent_;
    float volume_ = 1;
};

using AudioMixerGroupPtr = std::shared_ptr<AudioMixerGroup>;

}  // namespace platform

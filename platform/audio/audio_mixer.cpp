/*
 * Keeps groups and snapshots in lists searched by name, and moves group volumes over time. A
 * transition stores the current and target volume of every listed group; Update interpolates
 * between those fixed ends until the duration is over, then empties the list, which marks the
 * mixer as idle.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>

#include "platform/core/log.h"

namespace platform {

AudioMixer::AudioMixer() {
    master_ = std::make_shared<AudioMixerGroup>("Master", nullptr);
    groups_.push_back(master_);
}

AudioMixerGroupPtr AudioMixer::CreateGroup(std::string name, AudioMixerGroupPtr parent) {
    if (auto existing = FindGroup(name))
        return existing;
    auto g = std::make_shared<AudioMixerGroup>(std::move(name), parent ? parent : master_);
    groups_.push_back(g);
    return g;
}

AudioMixerGroupPtr AudioMixer::FindGroup(std::string_view name) const {
    for (auto& g : groups_)
        if (g->name() == name)
            return g;
    return nullptr;
}

AudioMixerSnapshotPtr AudioMixer::CreateSnapshot(std::string name) {
    if (auto existing = FindSnapshot(name))
        return existing;
    auto s = std::make_shared<AudioMixerSnapshot>(std::move(name), this);
    snapshots_.push_back(s);
    return s;
}

AudioMixerSnapshotPtr AudioMixer::FindSnapshot(std::string_view name) const {
    for (auto& s : snapshots_)
        if (s->name() == name)
            return s;
    return nullptr;
}

void AudioMixer::TransitionToSnapshot(const AudioMixerSnapshot& snapshot, float timeToReach) {
    // Groups listed only by the replaced move stay at the volume they had reached.
    moves_.clear();
    target_ = snapshot.name();
    for (auto& [g, v] : snapshot.volumes())
        moves_.push_back({g, g->volume(), v});
    elapsed_ = 0;
    duration_ = std::max(0.0f, timeToReach);
    Log::Debugf("Audio: moving to snapshot '{}' over {} s", target_, duration_);
    // With a zero duration this one call counts as done, so the targets are in place before
    // returning.
    if (duration_ <= 0)
        Update(0);
}

void AudioMixer::Update(float deltaTime) {
    if (moves_.empty())
        return;
    elapsed_ += std::max(0.0f, deltaTime);
    // Frame deltas summed in float fall a hair short of whole seconds: within a tenth of
    // a millisecond the move is over.
    bool done = elapsed_ >= duration_ - 1e-4f;
    // The done case also keeps a zero duration out of the division.
    float t = done ? 1.0f : elapsed_ / duration_;
    // The last step writes the target itself, leaving no rounding from the interpolation.
    for (auto& m : moves_)
        m.group->SetVolume(done ? m.to : m.from + (m.to - m.from) * t);
    if (done)
        moves_.clear();
}

}  // namespace platform

// The mixer: a tree of groups under "Master", the snapshots, and the timed transition
// between snapshots (linear in volume, on scaled game time, advanced once a frame).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_mixer_group.h"
#include "platform/audio/audio_mixer_snapshot.h"

namespace platform {

class AudioMixer {
  public:
    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const AudioMixerGroupPtr& master() const { return master_; }
    // A new group under the parent (the master when none); an existing name is returned
    // as it is.
    AudioMixerGroupPtr CreateGroup(std::string name, AudioMixerGroupPtr parent = nullptr);
    AudioMixerGroupPtr FindGroup(std::string_view name) const;
    const std::vector<AudioMixerGroupPtr>& groups() const { return groups_; }

    AudioMixerSnapshotPtr CreateSnapshot(std::string name);
    AudioMixerSnapshotPtr FindSnapshot(std::string_view name) const;

    // Starts the move to the snapshot from the volumes as they are now; a move under way
    // is replaced. Zero or less applies it at once.
    void TransitionToSnapshot(const AudioMixerSnapshot& snapshot, float timeToReach);
    // The snapshot last moved to (empty before any).
    const std::string& targetSnapshot() const { return target_; }
    bool IsTransitioning() const { return !moves_.empty(); }

    // Advances the move by the scaled frame delta.
    void Update(float deltaTime);

  private:
    struct Move {
        AudioMixerGroupPtr group;
        float from, to;
    };
    AudioMixerGroupPtr master_;
    std::vector<AudioMixerGroupPtr> groups_;
    std::vector<AudioMixerSnapshotPtr> snapshots_;
    std::vector<Move> moves_;
    float elapsed_ = 0, duration_ = 0;
    std::string target_;
};

}  // namespace platform

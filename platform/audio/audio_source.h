// Plays clips from an object: one main playback (play, pause, unpause, stop, position)
// and any number of overlapping one-shots, all through one mixer group. Playback
// follows the frame clock in real (unscaled) time, scaled by the pitch.
#pragma once

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer_group.h"
#include "platform/core/component.h"

namespace platform {

class AudioSource : public Component {
  public:
    AudioClipPtr clip() const { return clip_; }
    // A different clip stops the main playback.
    void SetClip(AudioClipPtr clip);
    float volume() const { return volume_; }
    void SetVolume(float v);  // 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float p);  // 0..3; 0 holds the playback still
    bool loop() const { return loop_; }
    void SetLoop(bool v) { loop_ = v; }
    bool mute() const { return mute_; }
    void SetMute(bool v) { mute_ = v; }
    // Starts the clip when the source becomes enabled (on by default).
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool v) { playOnAwake_ = v; }
    // Empty: the mixer's master group.
    const AudioMixerGroupPtr& outputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(AudioMixerGroupPtr g) { group_ = std::move(g); }

    // Starts the clip from the beginning (restarting it when it plays). Without a clip,
    // or while the source is disabled, nothing plays.
    void Play();
    // Plays a clip once beside whatever plays, at volume() * volumeScale.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
    // Pause and UnPause act on the main playback and the one-shots.
    void Pause();
    void UnPause();
    // Ends the main playback and the one-shots.
    void Stop();

    // The main playback runs (not paused, not stopped).
    bool isPlaying() const;
    bool isPaused() const;
    // Position of the main playback in seconds; 0 when stopped.
    float time() const;
    void SetTime(float seconds);

    // The volume heard now: volume, mute and the group chain.
    float EffectiveVolume(float volumeScale = 1) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    AudioClipPtr clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    AudioMixerGroupPtr group_;
    VoiceId main_ = 0;
};

}  // namespace platform

/*
 * Drives one track by volume fades whose callbacks act on the platform source. A fade-in starts or
 * resumes the source in its start callback, and a fade-out pauses or stops it on completion, so
 * the source runs for the length of either fade. The level to return to is kept in previousVolume,
 * because the source's own volume goes to 0 in between. Play and Stop also put the track on and
 * take it off the service's active list, which the service walks to pause, resume and clean up;
 * Pause leaves the track there.
 */
#include "game/foundation/audio/music_component.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/foundation/audio/music_service.h"
#include "game/foundation/audio/music_type.h"
#include "game/foundation/services/kesto.h"
#include "platform/audio/audio_tweens.h"
#include "platform/core/objects.h"

namespace game {

namespace {

// A fade's callback that hands the track to fn; nothing once the track is gone.
std::function<void()> WithTrack(MusicComponent* track, MusicComponent::Callback fn) {
    return [self = platform::Ref<MusicComponent>(track), fn = std::move(fn)] {
        // The completion callback of a fade is optional, so fn may be empty.
        if (fn && self)
            fn(*self);
    };
}

// A fade's callback that hands the track and its source to fn; nothing once either is
// gone.
std::function<void()> WithSource(MusicComponent* track,
                                 std::function<void(MusicComponent&, platform::AudioSource&)> fn) {
    return [self = platform::Ref<MusicComponent>(track), fn = std::move(fn)] {
        if (!self)
            return;
        if (platform::AudioSource* source = self->AudioSource())
            fn(*self, *source);
    };
}

}  // namespace

MusicComponent::MusicComponent(Settings settings)
    : AudioSourceComponent(settings.volume, settings.pitch, settings.loop,
                           std::move(settings.clips)),
      musicName(std::move(settings.musicName)),
      persist(settings.persist),
      previousVolume(settings.volume) {}

const std::vector<TypeConstant>& MusicComponent::NameOptions() {
    return MusicType::Entries();
}

void MusicComponent::Awake() {
    if (persist)
        platform::DontDestroyOnLoad(gameObject());
    AudioSourceComponent::Awake();
    // The base Awake set the source to 0 directly, without recording it here. From now on the
    // track fades to its configured volume, even if SetVolume was called before Awake.
    previousVolume = Volume();
}

void MusicComponent::OnEnable() {
    // Add can destroy this component's object at once, when the track persists and its name is
    // taken, so no code after this call may use the component.
    if (auto service = Kesto::GetService<MusicService>())
        service->Add(this);
}

void MusicComponent::OnDisable() {
    // No lookup that could start a service while the scene is going away.
    if (!Kesto::HasService<MusicService>())
        return;
    if (auto service = Kesto::GetService<MusicService>())
        service->Remove(this);
}

platform::AudioMixerGroupPtr MusicComponent::OutputMixerGroup() const {
    if (auto service = Kesto::GetService<MusicService>())
        return service->MusicMixerGroup();
    return nullptr;
}

MusicComponent& MusicComponent::SetVolume(float value) {
    AudioSourceComponent::SetVolume(value);
    previousVolume = value;
    return *this;
}

void MusicComponent::FadeToVolume(float value, float duration, Callback onComplete) {
    // Recorded before the fade begins, so the target holds even if the fade is cut. After
    // FadeToVolume(0.3, 2), a Pause one second in and a later UnPause bring the track back to 0.3.
    previousVolume = value;
    Fade(platform::TweenVolume, value, duration, {}, WithTrack(this, std::move(onComplete)));
}

void MusicComponent::FadeToPitch(float value, float duration, Callback onComplete) {
    Fade(platform::TweenPitch, value, duration, {}, WithTrack(this, std::move(onComplete)));
}

void MusicComponent::Play(bool stopAll, float crossFadeDuration) {
    auto service = Kesto::GetService<MusicService>();
    const platform::Ref<MusicComponent> self(this);
    if (service) {
        auto& active = service->ActiveMusicList();
        // Playing an active track again keeps its single entry and its place in the list. The
        // entry is made before the music switch is checked, because the switch-on resumes only
        // listed tracks.
        if (std::find(active.begin(), active.end(), self) == active.end())
            active.push_back(self);
    }
    const bool musicOn = MusicService::StoredIsMusicEnabled();
    if (stopAll && service) {
        // The loop walks a copy, since both branches below remove entries from the list itself.
        for (platform::Ref<MusicComponent> other : std::vector(service->ActiveMusicList())) {
            if (!other || other->MusicName() == musicName)
                continue;  // the same track goes on
            if (musicOn) {
                other->Stop(crossFadeDuration);
            } else {
                // With music off the other track only leaves the list, so the next switch-on does
                // not resume it. If Menu is active and Game is played, the list ends up holding
                // Game alone.
                auto& active = service->ActiveMusicList();
                active.erase(std::remove(active.begin(), active.end(), other), active.end());
            }
        }
    }
    // With music off the track stays active and starts when music is switched on; a
    // track that ends is watched from now on, so that once it has played out it is not
    // started again by the next switch-on.
    if (!musicOn) {
        if (!Loop() && service)
            service->CleanUp();
        return;
    }
    platform::AudioSource* source = AudioSource();
    if (!source)
        return;
    // Until the fade starts it, a stopped track has not started this play.
    if (!source->isPlaying())
        hasStarted = false;
    Fade(platform::TweenVolume, previousVolume, crossFadeDuration,
         WithSource(this,
                    [](MusicComponent& track, platform::AudioSource& s) {
                        // Only a source that is not playing begins again from 0. A track caught at
                        // 0.4 during its fade-out keeps playing and climbs from there to
                        // previousVolume.
                        if (!s.isPlaying()) {
                            s.SetVolume(0);
                            s.Play();
                        }
                        track.hasStarted = true;
                    }),
         {});
    // The routine ends when it finds the active list empty, so it is started after the track has
    // been listed. It may check before the fade's start callback has run; hasStarted, cleared
    // above, keeps it from stopping the track then.
    if (!Loop() && service)
        service->CleanUp();
}

void MusicComponent::Pause(float fadeOutDuration) {
    // Fading to 0 here rather than through FadeToVolume leaves previousVolume alone, so a track at
    // 0.75 goes to 0 and UnPause can return it to 0.75.
    Fade(platform::TweenVolume, 0, fadeOutDuration, {},
         WithSource(this, [](MusicComponent&, platform::AudioSource& s) { s.Pause(); }));
}

void MusicComponent::UnPause(float fadeInDuration) {
    if (!MusicService::StoredIsMusicEnabled())
        return;
    Fade(platform::TweenVolume, previousVolume, fadeInDuration,
         WithSource(this,
                    [](MusicComponent& track, platform::AudioSource& s) {
                        // A position of zero, within float tolerance, means there is nothing to
                        // resume: a track played while music was off gets its first start here.
                        if (std::fabs(s.time()) <= 1e-6f)
                            s.Play();
                        else
                            s.UnPause();
                        track.hasStarted = true;
                    }),
         {});
}

void MusicComponent::Stop(float fadeOutDuration) {
    // The track leaves the list before its fade-out begins. Were it still listed, a PauseAll or
    // UnPauseAll during the fade would replace the fade and the source would never reach Stop. The
    // check for an existing service keeps a stop during teardown from starting one.
    if (Kesto::HasService<MusicService>()) {
        if (auto service = Kesto::GetService<MusicService>()) {
            auto& active = service->ActiveMusicList();
            active.erase(
                std::remove(active.begin(), active.end(), platform::Ref<MusicComponent>(this)),
                active.end());
        }
    }
    Fade(platform::TweenVolume, 0, fadeOutDuration, {},
         WithSource(this, [](MusicComponent&, platform::AudioSource& s) { s.Stop(); }));
}

}  // namespace game

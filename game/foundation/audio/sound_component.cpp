/*
 * Lets a sound register itself with the sound service while it is enabled, and plays it through
 * the audio source of its object. The stored on/off switch guards Play and UnPause; Pause and Stop
 * act even with sound off. The source is fetched at each call and may be null, in which case these
 * calls do nothing. Fades are handed to the shared base class with the property to tween.
 */
#include "game/foundation/audio/sound_component.h"

#include <utility>

#include "game/foundation/audio/sound_service.h"
#include "game/foundation/audio/sound_type.h"
#include "game/foundation/services/kesto.h"
#include "platform/audio/audio_tweens.h"
#include "platform/core/log.h"

namespace game {

SoundComponent::SoundComponent(Settings settings)
    : AudioSourceComponent(settings.volume, settings.pitch, settings.loop,
                           std::move(settings.clips)),
      soundName(std::move(settings.soundName)),
      addToService(settings.addToService) {}

const std::vector<TypeConstant>& SoundComponent::NameOptions() {
    return SoundType::Entries();
}

void SoundComponent::OnEnable() {
    if (!addToService)
        return;
    if (auto service = Kesto::GetService<SoundService>())
        service->Add(this);
}

void SoundComponent::OnDisable() {
    // No lookup that could start a service while the scene is going away.
    if (!Kesto::HasService<SoundService>())
        return;
    auto service = Kesto::GetService<SoundService>();
    // Has looks by name but Remove erases by pointer, so disabling one of two sounds with the same
    // name leaves the other registered.
    if (service && service->Has(soundName))
        service->Remove(this);
}

platform::AudioMixerGroupPtr SoundComponent::OutputMixerGroup() const {
    if (auto service = Kesto::GetService<SoundService>())
        return service->SoundMixerGroup();
    return nullptr;
}

SoundComponent& SoundComponent::SetRandomClip() {
    // An empty list ends here too: with no clip or one there is no other clip to change to.
    if (Clips().size() <= 1) {
        platform::Log::Info("You have only one clip in clips list. Can't set random clip!");
        return *this;
    }
    return AudioSourceComponent::SetRandomClip();
}

void SoundComponent::FadeToVolume(float value, float duration, std::function<void()> onComplete) {
    Fade(platform::TweenVolume, value, duration, {}, std::move(onComplete));
}

void SoundComponent::FadeToPitch(float value, float duration, std::function<void()> onComplete) {
    Fade(platform::TweenPitch, value, duration, {}, std::move(onComplete));
}

void SoundComponent::Play() {
    // Read from the preferences, not from a service, so a sound that is not registered obeys the
    // switch as well.
    if (!SoundService::StoredIsSoundEnabled())
        return;
    platform::AudioSource* source = AudioSource();
    if (!source)
        return;
    // A sound still playing is not cut: the new play overlaps it.
    if (source->isPlaying())
        source->PlayOneShot(source->clip());
    else
        source->Play();
}

void SoundComponent::Pause() {
    if (auto* source = AudioSource())
        source->Pause();
}

void SoundComponent::UnPause() {
    if (!SoundService::StoredIsSoundEnabled())
        return;
    if (auto* source = AudioSource())
        source->UnPause();
}

void SoundComponent::Stop() {
    if (auto* source = AudioSource())
        source->Stop();
}

}  // namespace game

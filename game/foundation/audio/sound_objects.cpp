/*
 * Turns the name tables into scene objects. For each entry it creates a child object, fills
 * default settings with the name and the clip found under that name, and adds the component, so a
 * new table entry gets its object without a change here.
 */
#include "game/foundation/audio/sound_objects.h"

#include "game/foundation/audio/music_component.h"
#include "game/foundation/audio/music_type.h"
#include "game/foundation/audio/sound_component.h"
#include "game/foundation/audio/sound_type.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace game {
namespace {

std::vector<platform::AudioClipPtr> ClipsOf(const std::string& name) {
    platform::AudioClipPtr clip = platform::AudioSystem::Current().Clip(name);
    // A missing clip costs only a warning: the object is still built with an empty clip list, so
    // its name can be registered even though it has nothing to play.
    if (!clip) {
        platform::Log::Warningf("Sounds: no clip named '{}'", name);
        return {};
    }
    return {clip};
}

}  // namespace

void BuildSoundObjects(platform::Transform* parent) {
    for (const TypeConstant& entry : SoundType::Entries()) {
        auto* go = platform::GameObject::Create("Sound - " + entry.value, parent);
        SoundComponent::Settings settings;
        settings.soundName = entry.value;
        settings.clips = ClipsOf(entry.value);
        go->AddComponent<SoundComponent>(std::move(settings));
    }
}

void BuildMusicObjects(platform::Transform* parent) {
    for (const TypeConstant& entry : MusicType::Entries()) {
        auto* go = platform::GameObject::Create("Music - " + entry.value, parent);
        MusicComponent::Settings settings;
        settings.musicName = entry.value;
        settings.clips = ClipsOf(entry.value);
        go->AddComponent<MusicComponent>(std::move(settings));
    }
}

}  // namespace game

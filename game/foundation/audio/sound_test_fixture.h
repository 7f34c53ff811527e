// A world with the sound and music services on one object, and helpers that add named
// sounds and tracks with the synthesised clips.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/foundation/audio/music_component.h"
#include "game/foundation/audio/music_service.h"
#include "game/foundation/audio/sound_component.h"
#include "game/foundation/audio/sound_service.h"
#include "game/foundation/services/kesto.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/testing/test_world.h"

namespace game::testing {

// A test gets one object carrying both services before its body runs, then adds sounds and tracks,
// each on a game object of its own. The static helpers read back what is playing from the audio
// system, a track or the music service. The component pointers handed out are plain borrowed ones;
// the fixture deletes none of them.
class SoundTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override { MakeServices(); }

    void MakeServices() {
        services = platform::GameObject::Create("Services");
        sounds = services->AddComponent<SoundService>();
        music = services->AddComponent<MusicService>();
    }

    static platform::AudioClipPtr Clip(const std::string& name) {
        return platform::AudioSystem::Current().Clip(name);
    }
    // A clip of `seconds` of a quiet tone, for tracks that end.
    static platform::AudioClipPtr ShortClip(const std::string& name, float seconds) {
        // The clip runs at 1000 samples a second, so 0.25 seconds gives 250 samples; the cast
        // drops any fraction of a sample.
        std::vector<float> samples(static_cast<std::size_t>(seconds * 1000), 0.1f);
        return platform::AudioClip::Create(name, std::move(samples), 1000);
    }

    SoundComponent* AddSound(const std::string& name, std::vector<platform::AudioClipPtr> clips) {
        SoundComponent::Settings s;
        s.soundName = name;
        s.clips = std::move(clips);
        return platform::GameObject::Create("Sound " + name)
            ->AddComponent<SoundComponent>(std::move(s));
    }
    SoundComponent* AddSound(const std::string& name) { return AddSound(name, {Clip(name)}); }

    MusicComponent* AddTrack(MusicComponent::Settings s) {
        // A track given no clips plays one named after itself, so VoicesOf(name) can count its
        // voices.
        if (s.clips.empty())
            s.clips = {Clip(s.musicName)};
        // Copied out because the settings are moved into the component below.
        std::string name = s.musicName;
        return platform::GameObject::Create("Music " + name)
            ->AddComponent<MusicComponent>(std::move(s));
    }
    MusicComponent* AddTrack(const std::string& name) {
        MusicComponent::Settings s;
        s.musicName = name;
        return AddTrack(std::move(s));
    }

    static float VolumeOf(MusicComponent* track) { return track->AudioSource()->volume(); }
    // Playing voices of a clip (main playbacks and one-shots).
    static int VoicesOf(const std::string& clip) {
        // Matching is by clip name, so two sounds sharing a clip are counted together.
        int n = 0;
        for (const auto& v : platform::AudioSystem::Current().Voices())
            if (v.clip == clip)
                ++n;
        return n;
    }
    static std::vector<std::string> ActiveNames(MusicService* service) {
        // Empty entries are skipped, so the result can be shorter than the service's list, but it
        // keeps its order.
        std::vector<std::string> out;
        for (auto& t : service->ActiveMusicList())
            if (t)
                out.push_back(t->MusicName());
        return out;
    }

    // Set by MakeServices(); a second call points all three at a new object and leaves the earlier
    // one in place.
    platform::GameObject* services = nullptr;
    SoundService* sounds = nullptr;
    MusicService* music = nullptr;
};

}  // namespace game::testing

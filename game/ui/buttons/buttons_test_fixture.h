// Test support for the button tests: a fresh world with the data, sound and music
// services, one synthesised sound under each button sound name, a root canvas, and
// builders of buttons that taps through the event system can reach.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/foundation/audio/music_service.h"
#include "game/foundation/audio/sound_component.h"
#include "game/foundation/audio/sound_service.h"
#include "game/foundation/player/data_service.h"
#include "game/ui/buttons/base_button.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_test_fixture.h"
#include "sdk/haptics/haptics.h"

namespace game::testing {

class ButtonTest : public platform::testing::UiTest {
  public:
    static constexpr const char* kButtonSounds[] = {
        "ButtonDown",    "ButtonUp",       "ButtonTap", "ButtonInactive",
        "ButtonEnabled", "ButtonDisabled", "Confetti"};

    void SetUp() override {
        SetScreen(1080, 1920);
        world().BeginConstruction();
        platform::GameObject* services = platform::GameObject::Create("Services");
        data = services->AddComponent<DataService>();
        data->InjectDependencies({});
        sounds = services->AddComponent<SoundService>();
        music = services->AddComponent<MusicService>();
        // A second of quiet tone each: long enough to be still playing when checked.
        std::vector<float> tone(8000);
        for (std::size_t i = 0; i < tone.size(); ++i)
            tone[i] = 0.2f * std::sin(static_cast<float>(i) * 0.3f);
        for (const char* name : kButtonSounds) {
            platform::GameObject* go = platform::GameObject::Create(name, services->transform());
            SoundComponent::Settings settings;
            settings.soundName = name;
            settings.clips = {platform::AudioClip::Create(name, tone, 8000)};
            go->AddComponent<SoundComponent>(std::move(settings));
        }
        canvas = MakeCanvas();
        world().EndConstruction();
        Step();
    }

    // A button of type T with a face image, 300 x 150 at `pos` on the canvas; `configure`
    // runs before anything on it comes alive. One frame runs after it, so it has started.
    template <class T>
    T* MakeButton(const std::string& name, platform::Vector2 pos = {0, 0},
                  const std::function<void(T*)>& configure = {}) {
        world().BeginConstruction();
        auto* face = MakeGraphic<platform::Image>(name, canvas->transform(), pos, {300, 150});
        T* button = BaseButton::AddTo<T>(face->gameObject());
        if (configure)
            configure(button);
        world().EndConstruction();
        Step();
        return button;
    }

    platform::Vector2 Centre(platform::Component* c) {
        platform::Rect r = ScreenRect(platform::RectTransform::Of(c->gameObject()));
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void Click(platform::Component* c) { Tap(Centre(c)); }

    // Silences every sound and forgets the haptics, before the step under test.
    void ClearFeedback() {
        for (const char* name : kButtonSounds)
            if (auto s = sounds->Get(name))
                s->AudioSource()->Stop();
        sdk::Haptics::ClearRequests();
    }
    // The names of the sounds playing now.
    std::vector<std::string> Playing() {
        std::vector<std::string> out;
        for (const char* name : kButtonSounds)
            if (auto s = sounds->Get(name); s && s->AudioSource()->isPlaying())
                out.push_back(name);
        return out;
    }
    // The haptic presets asked for since the last clear.
    static std::vector<sdk::HapticRequest> Presets() {
        std::vector<sdk::HapticRequest> out;
        for (const auto& r : sdk::Haptics::Requests())
            if (r.kind == sdk::HapticRequest::Kind::Preset)
                out.push_back(r);
        return out;
    }

    platform::Canvas* canvas = nullptr;
    DataService* data = nullptr;
    SoundService* sounds = nullptr;
    MusicService* music = nullptr;
};

}  // namespace game::testing

/*
 * Decides the play mode at start, then flips it on each button press. Both paths go through
 * OnValueChanged, which sets the shared flag, notifies the event buffer, stores the choice and
 * fires the signal. UpdateStatus then redraws the home screen; it reads the shared flag as well as
 * its argument, so the flag has to be set first.
 */
#include "game/gameplay/mode_switch/endless_toggle_handler.h"

#include <fmt/format.h>

#include "game/foundation/player/data_service.h"
#include "game/foundation/services/kesto.h"
#include "game/foundation/services/world_static.h"
#include "game/gameplay/levels/level_service.h"
#include "game/gameplay/mode_switch/event_buffer.h"
#include "platform/core/objects.h"
#include "platform/di/container.h"
#include "platform/di/signal_bus.h"
#include "platform/storage/preferences.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sdk/haptics/haptics.h"

namespace game {
namespace {

struct Mode {
    bool isEndless = true;
};
using ModeStatic = WorldStatic<Mode>;

void Show(const platform::Ref<platform::GameObject>& object, bool visible) {
    if (platform::GameObject* go = object.Get())
        go->SetActive(visible);
}

// Zero-based: the play button shows this number plus one. Without a level service it counts as 0.
int CurrentLevelNumber() {
    platform::Ref<LevelService> levels = Kesto::GetService<LevelService>();
    return levels ? levels->CurrentLevelNumber() : 0;
}

}  // namespace

bool EndlessToggleHandler::IsEndless() {
    return ModeStatic::Get().isEndless;
}

void EndlessToggleHandler::SetIsEndless(bool value) {
    ModeStatic::Get().isEndless = value;
}

void EndlessToggleHandler::ResetIsEndless() {
    ModeStatic::Reset();
}

void EndlessToggleHandler::Inject(platform::Container& container) {
    endlessLevelConfigs = container.TryResolve<EndlessLevelConfigs>();
    signalBus = container.TryResolve<platform::SignalBus>();
}

void EndlessToggleHandler::Start() {
    const EndlessLevelConfigsData defaults;
    const EndlessLevelConfigsData& config =
        endlessLevelConfigs ? endlessLevelConfigs->data : defaults;
    platform::Ref<DataService> data = Kesto::GetService<DataService>();
    // Written before the read below, so a new user with the endless default starts in endless
    // mode. With an activation level set, OnValueChanged(false) overwrites this 1 with 0.
    if (data && data->IsNewUser() && config.isEndlessDefault)
        platform::Preferences::SetInt(isEndlessSaveKey, 1);
    // -1 means no activation level: the stored choice decides, and a missing entry reads as level
    // mode.
    if (config.endlessActivateLevel == -1) {
        const bool mode = platform::Preferences::GetInt(isEndlessSaveKey, 0) > 0;
        SetIsEndless(mode);
        UpdateStatus(mode);
        OnValueChanged(mode);
        return;
    }
    // With an activation level the stored choice is not read; each start begins in level mode and
    // stores that.
    SetIsEndless(false);
    // With activation level 3, level number 2 hides the switch and 3 or more shows it. The mode is
    // published before the object goes inactive.
    if (CurrentLevelNumber() < config.endlessActivateLevel) {
        OnValueChanged(false);
        gameObject()->SetActive(false);
        return;
    }
    UpdateStatus(false);
    OnValueChanged(false);
}

void EndlessToggleHandler::OnValueChanged(bool value) {
    // Looked up on first need and kept; while none is found, each call searches again.
    if (!eventBuffer)
        eventBuffer = platform::FindObjectOfType<EventBuffer>();
    SetIsEndless(value);
    if (EventBuffer* buffer = eventBuffer.Get())
        buffer->OnToggleChange(value);
    signal.IsEndless = value;
    platform::Preferences::SetInt(isEndlessSaveKey, value ? 1 : 0);
    if (signalBus)
        signalBus->TryFire(signal);
}

void EndlessToggleHandler::OnButtonClicked() {
    // The flag flips first, because UpdateStatus below reads it.
    OnValueChanged(!IsEndless());
    if (platform::GameObject* go = button.Get())
        platform::Tweens::KillTarget(*go->transform());
    sdk::Haptics::PlayPreset(sdk::HapticPreset::MediumImpact);
    UpdateStatus(IsEndless());
}

bool EndlessToggleHandler::IsCurrentLevelHard() const {
    platform::Ref<DataService> data = Kesto::GetService<DataService>();
    if (!data)
        return false;
    const std::vector<LevelSettings> levels = data->LevelListSettings();
    // No levels configured: nothing is hard, and there is nothing to divide by.
    if (levels.empty())
        return false;
    const int count = static_cast<int>(levels.size());
    // Wraps the level number into the list, also for negative numbers: with 5 entries, 7 gives 2,
    // and -1 gives -1 + 5 = 4.
    const int index = ((CurrentLevelNumber() % count) + count) % count;
    return levels[static_cast<std::size_t>(index)].isHard;
}

void EndlessToggleHandler::UpdateStatus(bool isEndless) {
    const bool isHard = IsCurrentLevelHard();
    const bool levelMode = !IsEndless();
    // The face names the mode a tap leads to, so the endless face shows in level mode and the
    // level face in endless mode.
    Show(endlessButton, !isEndless);
    Show(levelButton, isEndless);
    if (platform::Image* image = playButtonImage.Get()) {
        const std::string& sprite = levelMode && isHard ? hardLevelSprite : defaultSprite;
        // An empty sprite name leaves the image as it is.
        if (!sprite.empty())
            image->SetSprite(sprite);
    }
    Show(scroller, !isEndless);
    Show(scrollerBg, !isEndless);
    Show(hardLevelButtonObject, !isEndless && isHard);
    Show(levelButtonObject, !isEndless && !isHard);
    Show(endlessButtonObject, isEndless);
    if (levelMode)
        if (platform::Text* text = playButtonText.Get())
            text->SetText(fmt::format("Level {}", CurrentLevelNumber() + 1));
}

}  // namespace game

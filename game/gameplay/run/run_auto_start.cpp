#include "game/gameplay/run/run_auto_start.h"

#include "game/gameplay/run/endless_level_handler.h"
#include "game/gameplay/run/endless_mode.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/finger.h"
#include "platform/input/input_system.h"

namespace game {

void RunAutoStart::Start() {
    if (auto* handler = GetComponent<EndlessLevelHandler>())
        handler->Init();
    token_ = platform::InputSystem::Current().FingerDown.Add(
        [this](const platform::Finger& f) { OnFingerDown(f); });
}

void RunAutoStart::OnDestroy() {
    platform::World* world = platform::World::TryCurrent();
    if (!world || token_ == 0)
        return;
    if (auto* input = world->FindService<platform::InputSystem>())
        input->FingerDown.Remove(token_);
    token_ = 0;
}

void RunAutoStart::OnFingerDown(const platform::Finger& finger) {
    if (started_ || finger.StartedOverGui())
        return;
    started_ = true;
    auto* handler = GetComponent<EndlessLevelHandler>();
    if (!handler)
        return;
    // The mode switch tells the run its mode before play starts.
    handler->OnEndlessToggle(ThemeSetRequested{EndlessMode::IsEndless()});
    handler->LevelStarted();
}

}  // namespace game

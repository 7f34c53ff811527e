/*
 * Takes a stage handler through set-up, start and completion; a flag set at the top of each of the
 * last two steps makes repeated or re-entrant calls return at once.
 */
#include "game/gameplay/levels/mini_game_handler_core.h"

#include "platform/core/game_object.h"

namespace game {

void MiniGameHandlerCore::Initialize(ILevelHandler<LevelBase>* owner, MiniGameBase* stage) {
    levelHandler = owner;
    // The stage is accepted before Init, so Init can already read it.
    miniGame = AcceptMiniGame(stage);
    Init();
}

void MiniGameHandlerCore::StartMiniGame() {
    if (isStarted)
        return;
    isStarted = true;
    // Listeners hear the start before the handler's own hook runs; on completion the hook comes
    // first.
    onMiniGameStart.Emit(this);
    MiniGameStarted();
    SetCameraState(true);
    SetEnabled(true);
}

void MiniGameHandlerCore::CompleteMiniGame(bool isFail) {
    if (isComplete)
        return;
    isComplete = true;
    MiniGameCompleted(isFail);
    onMiniGameComplete.Emit(this, isFail);
    SetCameraState(false);
    SetEnabled(false);
}

void MiniGameHandlerCore::SetActiveState(bool isActive) {
    gameObject()->SetActive(isActive);
}

bool MiniGameHandlerCore::IsActive() const {
    return gameObject()->activeSelf();
}

void MiniGameHandlerCore::SetCameraState(bool isEnabled) {
    if (platform::GameObject* camera = virtualCamera.Get())
        camera->SetActive(isEnabled);
}

}  // namespace game

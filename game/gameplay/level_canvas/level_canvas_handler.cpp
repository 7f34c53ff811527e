/*
 * Reacts to three sources: the game state fades the canvas out, while stage starts and level
 * completion swap or hide the header hint. The game state connection follows enabling and
 * disabling; the level's connections are made in Initialize and last until the next Initialize or
 * destruction. Hints are created by the tutorial service, and only the latest one is remembered
 * here.
 */
#include "game/gameplay/level_canvas/level_canvas_handler.h"

#include "game/foundation/services/kesto.h"
#include "game/gameplay/game_state/game_service.h"
#include "game/gameplay/levels/i_mini_game_handler.h"
#include "game/gameplay/levels/level_base.h"
#include "game/gameplay/levels/mini_game_base.h"
#include "game/ui/tutorial/tutorial_service.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {

void LevelCanvasHandler::OnEnable() {
    // Keeps a repeated enable from connecting twice. If the service was not there, the token stays
    // unconnected and the next enable tries again.
    if (gameStateToken_.IsConnected())
        return;
    platform::Ref<GameService> game = Kesto::GetService<GameService>();
    if (game)
        gameStateToken_ = game->OnGameStateChanged().Connect(
            [this](GameState state) { OnGameStateChanged(state); });
}

void LevelCanvasHandler::OnDisable() {
    gameStateToken_.Disconnect();
}

void LevelCanvasHandler::OnDestroy() {
    Unsubscribe();
}

// The connected callbacks capture this, so they must be cut before the component goes, and before
// a new level handler is connected.
void LevelCanvasHandler::Unsubscribe() {
    miniGameStartConnection_.Disconnect();
    levelCompleteConnection_.Disconnect();
}

void LevelCanvasHandler::OnGameStateChanged(GameState state) {
    if (state == GameState::Won || state == GameState::Failed)
        Disappear();
}

// May be called again: old connections are dropped and the components are looked up afresh. A null
// handler leaves the component without level events or a delayed hint.
void LevelCanvasHandler::Initialize(ILevelHandler<LevelBase>* levelHandler) {
    Unsubscribe();
    _levelHandler = levelHandler;
    _canvas = gameObject()->GetComponent<platform::Canvas>();
    _canvasGroup = gameObject()->GetComponent<platform::CanvasGroup>();
    _headerTextTutorialPosition =
        gameObject()->GetComponentInChildren<HeaderTextTutorialPosition>();
    if (!levelHandler)
        return;
    miniGameStartConnection_ = levelHandler->OnMiniGameStart().Connect(
        [this](int, IMiniGameHandler<MiniGameBase>* miniGame) {
            // Hiding comes first because showing overwrites the remembered hint, and the old one
            // could then no longer be reached. It also clears the old hint when the new stage has
            // no text.
            TryHideHeaderText();
            MiniGameBase* stage = miniGame ? miniGame->MiniGame() : nullptr;
            TryShowHeaderText(stage ? stage->HeaderText() : std::string());
        });
    levelCompleteConnection_ = levelHandler->OnLevelComplete().Connect(
        [this](int, ILevelHandler<LevelBase>*, bool) { TryHideHeaderText(); });
    // The level is read when the call fires, not now. Unscaled time lets the hint come even while
    // game time is slowed or stopped.
    platform::Tweens::DelayedCall(*this, kHeaderDelaySeconds, [this] {
        ILevelHandler<LevelBase>* handler = _levelHandler.Get();
        LevelBase* level = handler ? handler->Level() : nullptr;
        TryShowHeaderText(level ? level->HeaderText() : std::string());
    }).SetUnscaledTime();
}

void LevelCanvasHandler::TryShowHeaderText(const std::string& headerText) {
    if (headerText.empty())
        return;
    HeaderTextTutorialPosition* marker = _headerTextTutorialPosition.Get();
    if (!marker) {
        platform::Log::Warning("LevelCanvasHandler: no header position marker; '" + headerText +
                               "' is not shown");
        return;
    }
    platform::Ref<TutorialService> tutorials = Kesto::GetService<TutorialService>();
    if (!tutorials) {
        platform::Log::Warning("LevelCanvasHandler: no tutorial service; '" + headerText +
                               "' is not shown");
        return;
    }
    platform::Ref<HeaderTextTutorial> hint = tutorials->Create<HeaderTextTutorial>();
    _headerTextTutorial = hint;
    if (!hint)
        return;
    // Position and text are set before Appear, so the hint does not start showing without them.
    hint->SetAppearPosition(marker->GetPosition());
    hint->SetText(headerText, false);
    hint->Appear();
}

void LevelCanvasHandler::TryHideHeaderText() {
    if (HeaderTextTutorial* hint = _headerTextTutorial.Get())
        hint->Disappear();
}

void LevelCanvasHandler::SetCanvasState(bool isEnabled) {
    if (platform::Canvas* canvas = _canvas.Get())
        canvas->SetEnabled(isEnabled);
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetBlocksRaycasts(isEnabled);
        group->SetInteractable(isEnabled);
    }
}

void LevelCanvasHandler::Appear() {
    platform::CanvasGroup* group = _canvasGroup.Get();
    if (!group)
        return;
    // Both fades use the group as their id, so starting one stops the other and they never pull
    // the alpha in opposite directions.
    platform::Tweens::Kill(group);
    // The canvas is switched on as the fade starts, since a disabled canvas would not show it.
    platform::TweenAlpha(group, 1, kFadeSeconds).SetId(group).OnStart([this] {
        SetCanvasState(true);
    });
}

void LevelCanvasHandler::Disappear() {
    platform::CanvasGroup* group = _canvasGroup.Get();
    if (!group)
        return;
    platform::Tweens::Kill(group);
    // Switched off only at the end, so the canvas stays drawn and keeps blocking input while it
    // fades.
    platform::TweenAlpha(group, 0, kFadeSeconds).SetId(group).OnComplete([this] {
        SetCanvasState(false);
    });
}

}  // namespace game

// The level's own canvas among the level handler's children: shows the level's header
// hint shortly after set-up, each stage's hint when it starts, hides the hint when the
// level completes, and fades the canvas out when the run is won or failed.
#pragma once

#include <string>

#include "game/foundation/services/interface_ref.h"
#include "game/gameplay/game_state/game_state.h"
#include "game/gameplay/levels/i_level_handler.h"
#include "game/ui/tutorial/header_text_tutorial_position.h"
#include "game/ui/tutorial/text_tutorial.h"
#include "platform/core/component.h"
#include "platform/core/connection.h"
#include "platform/core/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

namespace game {

class LevelCanvasHandler : public platform::Component {
  public:
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kHeaderDelaySeconds = 0.1f;

    void Initialize(ILevelHandler<LevelBase>* levelHandler);
    virtual void TryShowHeaderText(const std::string& headerText);
    virtual void TryHideHeaderText();
    void SetCanvasState(bool isEnabled);
    void Appear();
    void Disappear();

    HeaderTextTutorial* HeaderText() const { return _headerTextTutorial.Get(); }
    platform::CanvasGroup* Group() const { return _canvasGroup.Get(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void OnGameStateChanged(GameState state);
    void Unsubscribe();

    platform::Ref<platform::Canvas> _canvas;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    InterfaceRef<ILevelHandler<LevelBase>> _levelHandler;
    platform::Ref<HeaderTextTutorial> _headerTextTutorial;
    platform::Ref<HeaderTextTutorialPosition> _headerTextTutorialPosition;

    platform::Connection gameStateToken_;
    platform::Connection miniGameStartConnection_;
    platform::Connection levelCompleteConnection_;
};

}  // namespace game

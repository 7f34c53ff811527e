// The framework's minimal stage handler: plays a DefaultMiniGame and only logs its steps.
#pragma once

#include "game/gameplay/levels/default_mini_game.h"
#include "game/gameplay/levels/mini_game_handler_base.h"

namespace game {

class DefaultMiniGameHandler : public MiniGameHandlerBase<DefaultMiniGame> {
  protected:
    void Init() override;
    void MiniGameStarted() override;
    void MiniGameCompleted(bool isFail) override;
};

}  // namespace game

// The base of every stage handler playing stages of kind T: MiniGameHandlerCore with
// the stage seen as a T.
#pragma once

#include <type_traits>
#include <typeinfo>

#include "game/gameplay/levels/mini_game_handler_core.h"

namespace game {

template <class T>
class MiniGameHandlerBase : public MiniGameHandlerCore, public IMiniGameHandler<T> {
    static_assert(std::is_base_of_v<MiniGameBase, T>, "a stage handler plays a MiniGameBase kind");

  public:
    T* MiniGame() const override { return typedMiniGame; }

  protected:
    MiniGameBase* AcceptMiniGame(MiniGameBase* candidate) override {
        typedMiniGame = candidate ? &dynamic_cast<T&>(*candidate) : nullptr;
        return typedMiniGame;
    }

  private:
    T* typedMiniGame = nullptr;
};

}  // namespace game

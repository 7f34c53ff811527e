// A stage handler as its level handler sees it. IMiniGameHandler<MiniGameBase> is every
// stage handler; IMiniGameHandler<T> narrows MiniGame() to its own stage kind.
#pragma once

#include <string>

#include "game/gameplay/levels/i_level_handler.h"
#include "game/gameplay/levels/mini_game_base.h"
#include "platform/core/signal.h"

namespace game {

template <class T>
class IMiniGameHandler;

template <>
class IMiniGameHandler<MiniGameBase> {
  public:
    using Handler = IMiniGameHandler<MiniGameBase>;

    virtual ~IMiniGameHandler() = default;

    virtual const std::string& MiniGameID() const = 0;
    virtual MiniGameBase* MiniGame() const = 0;
    virtual void Initialize(ILevelHandler<LevelBase>* levelHandler, MiniGameBase* miniGame) = 0;
    virtual ILevelHandler<LevelBase>* LevelHandler() const = 0;
    // The owning level handler as the asked kind; none when it is of another kind.
    template <class H>
    H* GetLevelHandler() const {
        return dynamic_cast<H*>(LevelHandler());
    }
    // Once each; later calls do nothing.
    virtual void StartMiniGame() = 0;
    virtual void CompleteMiniGame(bool isFail) = 0;
    virtual void SetActiveState(bool isActive) = 0;
    virtual void SetPlayingState(bool isPlaying) = 0;
    virtual platform::Sink<Handler*> OnMiniGameStart() = 0;
    virtual platform::Sink<Handler*, bool> OnMiniGameComplete() = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsStarted() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool IsComplete() const = 0;
};

template <class T>
class IMiniGameHandler : public virtual IMiniGameHandler<MiniGameBase> {
  public:
    T* MiniGame() const override = 0;
};

}  // namespace game

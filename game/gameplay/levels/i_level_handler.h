// A level handler as the level service and the stages see it. ILevelHandler<LevelBase>
// is every handler; ILevelHandler<T> narrows Level() to its own level kind.
#pragma once

#include <memory>

#include "game/gameplay/levels/level_base.h"
#include "platform/core/signal.h"

namespace framework {
class KestoStandardSetupConfigs;
class IKestoFrameworkGateway;
}  // namespace framework

namespace platform {
class GameObject;
}

namespace game {

template <class T>
class IMiniGameHandler;
class MiniGameBase;

template <class T>
class ILevelHandler;

template <>
class ILevelHandler<LevelBase> {
  public:
    using Handler = ILevelHandler<LevelBase>;
    using MiniGameHandler = IMiniGameHandler<MiniGameBase>;

    virtual ~ILevelHandler() = default;

    // The level number and the handler.
    virtual platform::Sink<int, Handler*> OnLevelStart() = 0;
    // The stage's index and its handler.
    virtual platform::Sink<int, MiniGameHandler*> OnMiniGameStart() = 0;
    virtual platform::Sink<int, MiniGameHandler*, bool> OnMiniGameComplete() = 0;
    // The level number (before a win moves it), the handler and isFail.
    virtual platform::Sink<int, Handler*, bool> OnLevelComplete() = 0;
    virtual platform::GameObject* HandlerObject() const = 0;
    virtual LevelBase* Level() const = 0;
    virtual bool HasMiniGame() const = 0;
    virtual bool IsStarted() const = 0;
    virtual bool IsComplete() const = 0;
    virtual void Initialize(LevelBase* level) = 0;
    // Once per handler; later calls do nothing.
    virtual void StartLevel() = 0;
    virtual void CompleteLevel(bool isFail) = 0;

    // The records and facade a handler made at run time takes from the level service.
    virtual void SetDependencies(
        std::shared_ptr<framework::KestoStandardSetupConfigs> standardSetupConfigs,
        std::shared_ptr<framework::IKestoFrameworkGateway> gateway) = 0;
};

template <class T>
class ILevelHandler : public virtual ILevelHandler<LevelBase> {
  public:
    // None when the current level is of another kind.
    T* Level() const override = 0;
};

}  // namespace game

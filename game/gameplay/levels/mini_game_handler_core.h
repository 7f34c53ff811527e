// What every stage handler does whatever its stage kind: it starts and completes its
// stage once, switching its camera and its component with it. MiniGameHandlerBase<T>
// adds the stage kind; concrete handlers supply Init, MiniGameStarted and
// MiniGameCompleted.
#pragma once

#include <string>

#include "game/gameplay/levels/i_mini_game_handler.h"
#include "platform/core/component.h"
#include "platform/core/signal.h"

namespace game {

class MiniGameHandlerCore : public platform::Component,
                            public virtual IMiniGameHandler<MiniGameBase> {
  public:
    const std::string& MiniGameID() const override { return miniGameID; }
    MiniGameBase* MiniGame() const override { return miniGame; }
    // A stage of another kind than the handler's is a programming error: it throws
    // std::bad_cast.
    void Initialize(ILevelHandler<LevelBase>* owner, MiniGameBase* stage) override;
    ILevelHandler<LevelBase>* LevelHandler() const override { return levelHandler; }
    void StartMiniGame() override;
    void CompleteMiniGame(bool isFail) override;
    void SetActiveState(bool isActive) override;
    void SetPlayingState(bool isPlaying) override { SetEnabled(isPlaying); }
    platform::Sink<Handler*> OnMiniGameStart() override { return onMiniGameStart.GetSink(); }
    platform::Sink<Handler*, bool> OnMiniGameComplete() override {
        return onMiniGameComplete.GetSink();
    }
    bool IsActive() const override;
    bool IsStarted() const override { return isStarted; }
    bool IsPlaying() const override { return enabled(); }
    bool IsComplete() const override { return isComplete; }

    // Set in the template; pairs the handler with its stage.
    std::string miniGameID;
    // Switched on while the stage plays; none when the stage has no camera of its own.
    platform::Ref<platform::GameObject> virtualCamera;

  protected:
    virtual void Init() = 0;
    virtual void MiniGameStarted() = 0;
    virtual void MiniGameCompleted(bool isFail) = 0;
    virtual void SetCameraState(bool isEnabled);
    // The stage as this handler's kind, as MiniGameBase; throws std::bad_cast otherwise.
    virtual MiniGameBase* AcceptMiniGame(MiniGameBase* candidate) = 0;

  private:
    platform::Signal<Handler*> onMiniGameStart;
    platform::Signal<Handler*, bool> onMiniGameComplete;
    ILevelHandler<LevelBase>* levelHandler = nullptr;
    MiniGameBase* miniGame = nullptr;
    bool isStarted = false;
    bool isComplete = false;
};

}  // namespace game

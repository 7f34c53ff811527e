// The persistent singleton that tells the game when the application goes to the
// background and when it quits. OnQuit is raised at most once per subscription,
// whichever of the engine's quitting notification, a stopped application or the
// tracker's own end comes first.
#pragma once

#include "game/foundation/services/singleton_component.h"
#include "platform/core/signal.h"

namespace game {

class ApplicationTracker final : public SingletonComponent<ApplicationTracker> {
  public:
    int ExecutionOrder() const override { return -24100; }

    // The engine's first start-up hook: no instance, not started, not shutting down,
    // and no subscription to the quitting notification.
    static void OnSubsystemRegistration();
    // Before the first scene loads: the tracker's object, kept across scene loads.
    static void OnBeforeSceneLoad();

    // The application went to the background.
    static platform::Sink<> OnPause();
    // The application is quitting; the subscribers are dropped once called.
    static platform::Sink<> OnQuit();
    // OnQuit has been raised.
    static bool IsQuitting();
    // The engine reports the application as running.
    static bool IsPlaying();

  protected:
    void Init() override;
    void DeInit() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

  private:
    static void RaiseOnQuit();
    static void UnsubscribeFromQuitting();
};

}  // namespace game

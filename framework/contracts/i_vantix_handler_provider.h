// The backend SDK's life cycle as the gateway sees it: the application's pause, and the
// request to restart the framework from the splash screen.
#pragma once

#include <functional>

#include "platform/core/event.h"

namespace framework {

class IVantixHandlerProvider {
  public:
    virtual ~IVantixHandlerProvider() = default;

    // Suspends the SDK's application object while paused, activates it on resume.
    virtual void OnApplicationPaused(bool paused) = 0;
    // Raises RestartFromSplashScreenAction.
    virtual void RestartFromSplashScreen() = 0;
    virtual platform::EventToken AddRestartFromSplashScreenAction(
        std::function<void()> handler) = 0;
    virtual void RemoveRestartFromSplashScreenAction(platform::EventToken token) = 0;
};

}  // namespace framework

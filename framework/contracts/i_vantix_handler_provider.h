// The backend SDK's life cycle as the gateway sees it: the application's pause, and the
// request to restart the framework from the splash screen.
#pragma once

#include <functional>

#include "platform/core/signal.h"

namespace framework {

class IVantixHandlerProvider {
  public:
    virtual ~IVantixHandlerProvider() = default;

    // Suspends the SDK's application object while paused, activates it on resume.
    virtual void OnApplicationPaused(bool paused) = 0;
    // Raises RestartFromSplashScreenAction.
    virtual void RestartFromSplashScreen() = 0;
    virtual platform::Sink<> RestartFromSplashScreenAction() = 0;
};

}  // namespace framework

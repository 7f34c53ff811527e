// The full-screen cover the scene service shows while scenes load behind it, and where
// it is found: the service that holds one implements ILoadingScreenSource. The widget
// lives with the UI, above this layer.
#pragma once

#include "game/foundation/services/interface_ref.h"

namespace game {

class ILoadingScreen {
  public:
    virtual ~ILoadingScreen() = default;
    virtual bool IsLoadingScreenVisible() const = 0;
    virtual bool IsLoadingScreenAppearing() const = 0;
    virtual bool IsLoadingScreenDisappearing() const = 0;
    virtual void ShowLoadingScreen() = 0;
    virtual void HideLoadingScreen() = 0;
};

class ILoadingScreenSource {
  public:
    virtual ~ILoadingScreenSource() = default;
    // Empty when there is no loading screen now.
    virtual InterfaceRef<ILoadingScreen> LoadingScreen() = 0;
};

}  // namespace game

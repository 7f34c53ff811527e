// Relays a mode change of the home screen's switch to the scene's bus as
// ThemeSetRequested.
#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/di/i_injectable.h"

namespace platform {
class SignalBus;
}

namespace game {

class EventBuffer : public platform::Component, public platform::IInjectable {
  public:
    void Inject(platform::Container& container) override;
    void OnToggleChange(bool isEndless);

    std::shared_ptr<platform::SignalBus> signalBus;
};

}  // namespace game

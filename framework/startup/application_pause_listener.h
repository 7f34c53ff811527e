// Passes the engine's application pause (true) and resume (false) on to its subscriber;
// sits on the gateway's persistent helper object.
#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"

namespace framework {

class ApplicationPauseListener final : public platform::Component {
  public:
    platform::Event<bool> OnApplicationPauseAction;

  protected:
    void OnApplicationPause(bool paused) override {
        if (OnApplicationPauseAction.HasSubscribers())
            OnApplicationPauseAction.Invoke(paused);
    }
};

}  // namespace framework

// Passes the engine's application pause (true) and resume (false) on to its subscriber;
// sits on the gateway's persistent helper object.
#pragma once

#include "platform/core/component.h"
#include "platform/core/signal.h"

namespace framework {

class ApplicationPauseListener final : public platform::Component {
  public:
    platform::Sink<bool> OnApplicationPauseAction() { return action_.GetSink(); }

  protected:
    void OnApplicationPause(bool paused) override { action_.Emit(paused); }

  private:
    platform::Signal<bool> action_;
};

}  // namespace framework

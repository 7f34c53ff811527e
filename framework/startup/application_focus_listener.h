// Passes the engine's application focus gain (true) and loss (false) on to its
// subscriber; sits on the gateway's persistent helper object.
#pragma once

#include "platform/core/component.h"
#include "platform/core/signal.h"

namespace framework {

class ApplicationFocusListener final : public platform::Component {
  public:
    platform::Sink<bool> OnApplicationFocusAction() { return action_.GetSink(); }

  protected:
    void OnApplicationFocus(bool focused) override { action_.Emit(focused); }

  private:
    platform::Signal<bool> action_;
};

}  // namespace framework

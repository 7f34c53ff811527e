// Passes the engine's application focus gain (true) and loss (false) on to its
// subscriber; sits on the gateway's persistent helper object.
#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"

namespace framework {

class ApplicationFocusListener final : public platform::Component {
  public:
    platform::Event<bool> OnApplicationFocusAction;

  protected:
    void OnApplicationFocus(bool focused) override {
        if (OnApplicationFocusAction.HasSubscribers())
            OnApplicationFocusAction.Invoke(focused);
    }
};

}  // namespace framework

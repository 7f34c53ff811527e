// Reloads the game scene (ads allowed) on its first click; later clicks do nothing.
#pragma once

#include "platform/core/component.h"

namespace game {

class RetryButtonHandler final : public platform::Component {
  public:
    void OnRetryButtonClick();
    bool IsClicked() const { return isClicked; }

  protected:
    void Start() override;

  private:
    bool isClicked = false;
};

}  // namespace game

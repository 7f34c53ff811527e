// Opens the settings popup from the button it sits on.
#pragma once

#include "platform/core/component.h"

namespace game {

class SettingsButtonHandler final : public platform::Component {
  public:
    void OnSettingsButtonClick();

  protected:
    void Start() override;
};

}  // namespace game

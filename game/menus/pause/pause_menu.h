// The pause screen: resume and home, both reached through its buttons.
#pragma once

#include "game/ui/buttons/base_button.h"
#include "game/ui/menus/base_menu.h"
#include "platform/core/object.h"

namespace game {

class PauseMenu final : public BaseMenu {
  public:
    platform::Ref<BaseButton> resumeButton;  // set by the scene's builder
    platform::Ref<BaseButton> homeButton;

  protected:
    void Start() override;
};

}  // namespace game

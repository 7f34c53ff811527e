// The level-end screen of every run, won or lost: the result, the score and a continue
// that reloads the game scene once. (The reward chain of the full screen comes later.)
#pragma once

#include "game/ui/buttons/base_button.h"
#include "game/ui/menus/base_menu.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace game {

class GameFailMenu final : public BaseMenu {
  public:
    // --- set by the scene's builder ---
    platform::Ref<platform::Text> headerText;
    platform::Ref<platform::Text> scoreText;
    platform::Ref<BaseButton> continueButton;

    void FailContinueButtonClicked();
    bool IsClicked() const { return isClicked; }

  protected:
    void Start() override;
    void PreAppear() override;

  private:
    bool isClicked = false;
};

}  // namespace game

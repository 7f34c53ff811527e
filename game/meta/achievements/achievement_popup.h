// The achievement popup: the scrolling list of achievements with their progress and
// claims, and a home button that closes it.
#pragma once

#include "game/meta/achievements/achievement_scroller_container.h"
#include "game/ui/popups/base_popup.h"
#include "platform/core/connection.h"

namespace game {

class AchievementPopup final : public BasePopup {
  public:
    // --- set by the template ---
    platform::Ref<AchievementScrollerContainer> scrollerContainer;
    platform::Ref<BaseButton> homeButton;

  protected:
    void PreAppear() override;
    void PreDisappear() override;
    void PostDisappear() override;
    void OnDisable() override;

  private:
    void UnbindHome();

    platform::Connection homeToken;
    bool homeBound = false;
};

}  // namespace game

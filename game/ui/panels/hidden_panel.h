// A panel that hides itself 10 seconds of game time after each appearance.
#pragma once

#include "game/ui/panels/base_panel.h"
#include "platform/async/task.h"

namespace game {

class HiddenPanel : public BasePanel {
  public:
    static constexpr double kHideAfterSeconds = 10;

  protected:
    void PostAppear() override;

  private:
    // Ends quietly when the panel is destroyed before the time is up.
    static platform::Task<void> HideLater(platform::Ref<HiddenPanel> self);
};

}  // namespace game

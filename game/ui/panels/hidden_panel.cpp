/*
 * Runs a detached countdown from each appearance and asks the panel to disappear at its end, if
 * the panel still exists.
 */
#include "game/ui/panels/hidden_panel.h"

#include "platform/async/tasks.h"

namespace game {

void HiddenPanel::PostAppear() {
    BasePanel::PostAppear();
    HideLater(this).Forget();
}

platform::Task<void> HiddenPanel::HideLater(platform::Ref<HiddenPanel> self) {
    co_await platform::Tasks::Delay(kHideAfterSeconds, platform::Tasks::TokenOnDestroy(self.Get()));
    if (HiddenPanel* panel = self.Get())
        panel->Disappear();
}

}  // namespace game

/*
 * Resets one fixed trigger on exit, whatever the state's name is.
 */
#include "game/meta/meta_ui/start_trigger_fix.h"

#include "platform/ui/animator.h"

namespace game {

void StartTriggerFix::OnStateExit(platform::Animator& animator, const std::string&) {
    animator.ResetTrigger(kTrigger);
}

}  // namespace game

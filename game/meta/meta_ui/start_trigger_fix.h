// Clears the animator's "Start" trigger when the state it is attached to is left, so a
// trigger set while the state played does not start it again.
#pragma once

#include <string>

#include "platform/ui/animator_state_behaviour.h"

namespace game {

class StartTriggerFix final : public platform::AnimatorStateBehaviour {
  public:
    static constexpr const char* kTrigger = "Start";
    void OnStateExit(platform::Animator& animator, const std::string& state) override;
};

}  // namespace game

// Code attached to one state of an Animator, told when the state is entered and left.
#pragma once

#include <string>

namespace platform {

class Animator;

class AnimatorStateBehaviour {
  public:
    virtual ~AnimatorStateBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const std::string& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const std::string& /*state*/) {}
};

}  // namespace platform

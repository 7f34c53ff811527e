// Asks an animator about its parameters.
#pragma once

#include <string_view>

namespace platform {
class Animator;
}

namespace game {

class AnimatorExtensions {
  public:
    AnimatorExtensions() = delete;

    // Whether one of the animator's parameters has exactly that name.
    static bool HasParameter(const platform::Animator* animator, std::string_view paramName);
};

}  // namespace game

/*
 * Walks the animator's parameters in order and stops at the first equal name; case counts, and a
 * null animator gives false.
 */
#include "game/foundation/extensions/animator_extensions.h"

#include "platform/ui/animator.h"

namespace game {

bool AnimatorExtensions::HasParameter(const platform::Animator* animator,
                                      std::string_view paramName) {
    if (!animator)
        return false;
    for (const auto& p : animator->parameters())
        if (p.name == paramName)
            return true;
    return false;
}

}  // namespace game

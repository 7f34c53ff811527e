/*
 * Collects the repositionable components first and calls them in a second pass. The Ref beside
 * each raw interface pointer tells whether the component still exists, which the pointer itself
 * cannot.
 */
#include "game/foundation/util/fastlane_repositioner.h"

#include <utility>
#include <vector>

#include "game/foundation/util/i_repositionable.h"
#include "platform/core/objects.h"

namespace game {

void FastlaneRepositioner::RepositionForSS() {
    // Collected first: a layout pass may create or destroy objects.
    std::vector<std::pair<platform::Ref<platform::Component>, IRepositionable*>> found;
    for (auto* c : platform::FindObjectsOfType<platform::Component>())
        if (auto* r = dynamic_cast<IRepositionable*>(c))
            found.emplace_back(c, r);
    for (auto& [component, repositionable] : found)
        if (component && !component->IsDestroyRequested())
            repositionable->Reposition();
}

}  // namespace game

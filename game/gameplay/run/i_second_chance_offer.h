// The second-chance offer as the run makes it; a service of the menus implements it and
// the run finds it with Kesto::FindImplementation. The kind picks the header.
#pragma once

#include <functional>

namespace game {

enum class HeaderMessageType { None = 0, DailyBest = 1, AllTimeBest = 2 };

class ISecondChanceOffer {
  public:
    virtual ~ISecondChanceOffer() = default;
    // Shows the offer; onAccepted runs when the player takes it. A declined or expired
    // offer completes the level as failed from the popup. False when no offer could be
    // shown: the run then ends by itself.
    virtual bool Show(HeaderMessageType kind, std::function<void()> onAccepted) = 0;
};

}  // namespace game

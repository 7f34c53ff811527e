// The second-chance offer as the run makes it: the popup (a later feature) registers an
// offer maker here. The kind picks the header: 0 plain, 1 daily best, 2 all-time best.
#pragma once

#include <functional>

namespace game {

enum class HeaderMessageType { None = 0, DailyBest = 1, AllTimeBest = 2 };

class ISecondChanceOffer {
  public:
    virtual ~ISecondChanceOffer() = default;
    // Shows the offer; onAccepted runs when the player takes it. A declined or expired
    // offer completes the level as failed from the popup.
    virtual void Show(HeaderMessageType kind, std::function<void()> onAccepted) = 0;

    static ISecondChanceOffer* Current();
    static void Register(ISecondChanceOffer* offer);
    static void Unregister(ISecondChanceOffer* offer);
};

}  // namespace game

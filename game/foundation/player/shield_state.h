// The player's shield: one flag for the whole application run, granted by the home screen,
// the in-run offer or a prize, and spent by the player when it absorbs a hit.
#pragma once

#include "platform/core/signal.h"

namespace game {

class ShieldState {
  public:
    static bool HasShield();
    // Assigns the flag without telling anyone (the player's own bookkeeping).
    static void SetHasShield(bool value);
    // Gives the player a shield: sets the flag and tells the run's player, which shows it.
    // Granting while one is held changes nothing.
    static void Grant();
    // Raised by Grant when a shield was given.
    static platform::Sink<> OnShieldGranted();
};

}  // namespace game

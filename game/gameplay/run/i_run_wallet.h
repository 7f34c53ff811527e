// The soft-currency wallets as the run sees them (0 gems, 1 keys): the economy
// registers its service here; until it does, a stand-in wallet in memory serves.
#pragma once

#include "platform/core/math.h"

namespace game {

class IRunWallet {
  public:
    static constexpr int kGems = 0;
    static constexpr int kKeys = 1;

    virtual ~IRunWallet() = default;
    virtual double Balance(int currency) const = 0;
    // from: where a fly-in starts, in canvas units from the screen centre.
    virtual void Add(int currency, double amount, platform::Vector2 from, int flowOverride) = 0;
    virtual void SetBalance(int currency, double amount) = 0;
};

class RunWallet {
  public:
    // The registered wallet, else the stand-in.
    static IRunWallet& Current();
    static void Register(IRunWallet* wallet);
    static void Unregister(IRunWallet* wallet);
};

}  // namespace game

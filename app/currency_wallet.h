// The run's wallet over the economy's currency service: the program wires the meta
// currencies into the gameplay, which may not see them itself.
#pragma once

#include "game/gameplay/run/i_run_wallet.h"

namespace app {

class CurrencyWallet final : public game::IRunWallet {
  public:
    double Balance(int currency) const override;
    // A zero source and no flow is a plain change; else the gems fly from the source.
    void Add(int currency, double amount, platform::Vector2 from, int flowOverride) override;
    void SetBalance(int currency, double amount) override;

    // Registers the one wallet of the current world.
    static void Install();
};

}  // namespace app

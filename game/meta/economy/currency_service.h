// The wallets of the soft currencies, one per currency asset of the settings, in list
// order: 0 gems, 1 keys, 2 skip-it tickets.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/foundation/services/base_service.h"
#include "game/meta/economy/kesto_currency.h"

namespace game {

class CurrencyService final : public BaseService<CurrencyService> {
  public:
    static constexpr int Gems = 0;
    static constexpr int Keys = 1;
    static constexpr int SkipItTickets = 2;

    void Initialize() override;

    // Null when there is no wallet at that index.
    KestoCurrency* GetCurrency(int index);
    // The first wallet of that key (ordinal comparison), else null.
    KestoCurrency* GetCurrency(std::string_view key);
    // The first wallet made from that asset, else null.
    KestoCurrency* GetCurrency(const CurrencyScriptable* scriptable);

    const std::vector<std::unique_ptr<KestoCurrency>>& Currencies() const { return currencies; }

  private:
    std::vector<std::unique_ptr<KestoCurrency>> currencies;
};

}  // namespace game

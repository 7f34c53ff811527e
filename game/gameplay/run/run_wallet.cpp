#include <algorithm>
#include <array>

#include "game/foundation/services/world_static.h"
#include "game/gameplay/run/i_run_wallet.h"

namespace game {
namespace {

// STAND-IN until the economy lands: balances in memory, never below 0.
class MemoryWallet final : public IRunWallet {
  public:
    double Balance(int currency) const override { return balances_[Index(currency)]; }
    void Add(int currency, double amount, platform::Vector2, int) override {
        // A negative amount spends, and overspending stops at zero: 5 with -8 added leaves 0, not
        // -3.
        balances_[Index(currency)] = std::max(0.0, balances_[Index(currency)] + amount);
    }
    void SetBalance(int currency, double amount) override {
        balances_[Index(currency)] = std::max(0.0, amount);
    }

  private:
    // Clamping keeps the index inside the array, so an id of 7 uses the third balance.
    static std::size_t Index(int currency) {
        return static_cast<std::size_t>(std::clamp(currency, 0, 2));
    }
    std::array<double, 3> balances_{};
};

struct WalletSlot {
    MemoryWallet standIn;
    IRunWallet* registered = nullptr;
};

}  // namespace

IRunWallet& RunWallet::Current() {
    WalletSlot& slot = WorldStatic<WalletSlot>::Get();
    return slot.registered ? *slot.registered : slot.standIn;
}

void RunWallet::Register(IRunWallet* wallet) {
    WorldStatic<WalletSlot>::Get().registered = wallet;
}

// Clears the slot only for the wallet that holds it, so a late call from a replaced wallet leaves
// the newer one in place.
void RunWallet::Unregister(IRunWallet* wallet) {
    if (WalletSlot* slot = WorldStatic<WalletSlot>::TryGet(); slot && slot->registered == wallet)
        slot->registered = nullptr;
}

}  // namespace game

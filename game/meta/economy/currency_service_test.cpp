/*
 * Exercises the wallets through the service: lookup, clamped storage, change signals and the
 * flight handler slot. The fixture replaces the settings list, creates the service and records
 * what the gem wallet's two signals report. Two parameterized suites then cover the two forms of
 * AddCurrency, the plain one that tells the counters and the one with a position that starts a
 * flight.
 */
#include "game/meta/economy/currency_service.h"

#include <vector>

#include <gtest/gtest.h>

#include "game/meta/economy/currency_section.h"
#include "platform/storage/preferences.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

using platform::Preferences;

// Only the key is set; the other members keep their defaults, which the wallet tests do not depend
// on.
std::shared_ptr<CurrencyScriptable> Asset(const char* key) {
    auto a = std::make_shared<CurrencyScriptable>();
    a->key = key;
    return a;
}

class CurrencyServiceTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        // The list has to be in place before the service is added, since the wallets are made from
        // it and are looked up right after.
        Kesto::Settings()->Section<CurrencySection>().currencyScriptables = {
            Asset("Gem"), Asset("Key"), Asset("SkipItTicket")};
        service = platform::GameObject::Create("Services")->AddComponent<CurrencyService>();
        gems = service->GetCurrency(CurrencyService::Gems);
        // A fatal assertion, because the following lines dereference the wallet.
        ASSERT_NE(gems, nullptr);
        // Both signals append to a list, so a test can check how often they fired as well as with
        // what values.
        visibleConnection =
            gems->OnVisibleCurrencyUpdate().Connect([this](double delta, bool instant) {
                visible.push_back({delta, instant});
            });
        customConnection = gems->OnCustomCurrencyUpdate().Connect(
            [this](double value) { custom.push_back(value); });
    }
    struct Visible {
        double delta;
        bool instant;
        // Lets whole vectors of reports be compared in one expectation, which also catches an
        // extra or a missing signal.
        bool operator==(const Visible&) const = default;
    };
    CurrencyService* service = nullptr;
    KestoCurrency* gems = nullptr;
    std::vector<Visible> visible;
    std::vector<double> custom;
    platform::Connection visibleConnection;
    platform::Connection customConnection;
};

TEST_F(CurrencyServiceTest, WalletsFollowTheSettingsListAndAreFoundByKeyOrAsset) {
    ASSERT_EQ(service->Currencies().size(), 3u);
    const auto& assets = Kesto::Settings()->Section<CurrencySection>().currencyScriptables;
    for (int i = 0; i < 3; ++i) {
        KestoCurrency* wallet = service->GetCurrency(i);
        ASSERT_NE(wallet, nullptr);
        // Compares the shared pointers, so the wallet must hold the very definition from the list
        // and not an equal copy.
        EXPECT_EQ(wallet->Scriptable(), assets[i]);
        EXPECT_EQ(service->GetCurrency(assets[i]->key), wallet);
        EXPECT_EQ(service->GetCurrency(assets[i].get()), wallet);
        EXPECT_EQ(wallet->Currency(), 0) << "a fresh install shows 0";
    }
    EXPECT_EQ(gems->SaveKey(), "Kesto.CurrencyService.Currencies.Gem");
    // The copy has the same key as the gem definition but another address, so the lookup by
    // pointer below must miss.
    CurrencyScriptable stranger = *assets[0];
    EXPECT_EQ(service->GetCurrency("gem"), nullptr) << "keys compare ordinally";
    EXPECT_EQ(service->GetCurrency("Gold"), nullptr);
    EXPECT_EQ(service->GetCurrency(&stranger), nullptr);
    // With three wallets the last valid index is 2, so 3 is the first one past the end.
    EXPECT_EQ(service->GetCurrency(3), nullptr);
}

TEST_F(CurrencyServiceTest, NoAssetsMeansNoWallets) {
    Kesto::Settings()->Section<CurrencySection>().currencyScriptables.clear();
    // Initialize is called a second time here: the wallets made in SetUp must go away when the
    // list has become empty. The gems pointer is stale from this point and is not used.
    service->Initialize();
    EXPECT_EQ(service->GetCurrency(0), nullptr);
    EXPECT_EQ(service->GetCurrency("Gem"), nullptr);
}

// Plain changes: what is stored, what the counters are told.
struct ChangeCase {
    const char* name;
    double start;
    double add;
    bool instant;
    // The exact text expected in the preferences, so the number format is checked along with the
    // value.
    const char* storedText;
    double reportedDelta;  // the change actually stored
};

class WalletChangeTest : public CurrencyServiceTest,
                         public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(WalletChangeTest, StoresClampedAndReportsTheStoredChange) {
    const ChangeCase& c = GetParam();
    // Sets the opening balance without raising a signal, so the lists below hold only what
    // AddCurrency reported.
    gems->StoreCurrency(c.start);
    const double returned = gems->AddCurrency(c.add, c.instant);
    EXPECT_EQ(Preferences::GetString(gems->SaveKey()), c.storedText);
    EXPECT_EQ(returned, gems->Currency());
    // One report is expected even when nothing moved: spending 3 from an empty wallet gives a
    // single delta of 0.
    EXPECT_EQ(visible, (std::vector<Visible>{{c.reportedDelta, c.instant}}));
    // The second signal carries the new balance, where the first carries the change.
    EXPECT_EQ(custom, std::vector<double>{gems->Currency()});
}

// In the overspend case 7 - 10 would be -3; the balance is stored as 0, so the reported change is
// 0 - 7 = -7 and not the requested -10.
INSTANTIATE_TEST_SUITE_P(
    Wallet, WalletChangeTest,
    ::testing::Values(ChangeCase{"FractionalAddReadsBackExactly", 0, 12.5, true, "12.5", 12.5},
                      ChangeCase{"SpendWithinTheBalance", 30, -10, false, "20", -10},
                      ChangeCase{"OverspendStoresZeroAndReportsOnlyWhatWasThere", 7, -10, false,
                                 "0", -7},
                      ChangeCase{"SpendingFromZeroReportsNothingMoved", 0, -3, true, "0", 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(CurrencyServiceTest, StoringBelowZeroClampsAndRaisesNothing) {
    gems->StoreCurrency(-4);
    EXPECT_EQ(gems->Currency(), 0);
    EXPECT_TRUE(visible.empty());
    EXPECT_TRUE(custom.empty());
}

TEST_F(CurrencyServiceTest, UnreadableStoredTextReadsAsZero) {
    // Writes past the wallet straight into its storage key, to put text there that is not a
    // number.
    Preferences::SetString(gems->SaveKey(), "lots");
    EXPECT_EQ(gems->Currency(), 0);
    EXPECT_TRUE(tw.LogContains(gems->SaveKey(), platform::LogLevel::Warning));
}

// The flight form raises only the flight, with the change it carries.
struct FlightCase {
    const char* name;
    double start;
    double add;
    bool isFake;
    // The balance expected afterwards. It differs from start + add when the flight is fake or the
    // spend is larger than the balance.
    double stored;
    // The delta handed to the flight handler: the requested amount for a fake add, the change
    // really stored otherwise.
    double carried;
};

class WalletFlightTest : public CurrencyServiceTest,
                         public ::testing::WithParamInterface<FlightCase> {};

TEST_P(WalletFlightTest, RaisesOnlyTheFlight) {
    const FlightCase& c = GetParam();
    gems->StoreCurrency(c.start);
    std::vector<double> flights;
    // A start value that no case expects, so the later check for 4 proves that the handler was
    // called with the count.
    std::uint32_t pieces = 99;
    gems->SetKestoFlowHandler([&](double delta, platform::Vector2 from, std::function<void()> done,
                                  std::shared_ptr<DistortedMovementSettings>, std::uint32_t n) {
        flights.push_back(delta);
        pieces = n;
        EXPECT_EQ(from.x, 40);
        // The handler stands in for the counter: it finishes the flight at once, which should
        // bring the completion count to exactly 1.
        if (done)
            done();
    });
    int completions = 0;
    gems->AddCurrency(
        c.add, {40, -20}, [&] { ++completions; }, nullptr, 4, c.isFake);
    EXPECT_EQ(gems->Currency(), c.stored);
    EXPECT_EQ(flights, std::vector<double>{c.carried});
    EXPECT_EQ(pieces, 4u);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(visible.empty());
    EXPECT_TRUE(custom.empty());
}

// The fake add carries 25 while the balance stays at 10. The overspend stores 0 from 5 - 8, so it
// carries -5.
INSTANTIATE_TEST_SUITE_P(
    Wallet, WalletFlightTest,
    ::testing::Values(FlightCase{"RealAddStores", 10, 25, false, 35, 25},
                      FlightCase{"FakeAddLeavesTheBalance", 10, 25, true, 10, 25},
                      FlightCase{"RealOverspendCarriesTheStoredChange", 5, -8, false, 0, -5}),
    [](const auto& info) { return info.param.name; });

// Setting the second handler replaces the first. Removing with the first token must then change
// nothing, which is why the second add still reaches handler 2; only the second token empties the
// slot.
TEST_F(CurrencyServiceTest, TheFlightSlotHoldsOneHandlerAndOnlyItsOwnerClearsIt) {
    std::vector<int> calls;
    auto first = gems->SetKestoFlowHandler([&](double, platform::Vector2, std::function<void()>,
                                               std::shared_ptr<DistortedMovementSettings>,
                                               std::uint32_t) { calls.push_back(1); });
    auto second = gems->SetKestoFlowHandler([&](double, platform::Vector2, std::function<void()>,
                                                std::shared_ptr<DistortedMovementSettings>,
                                                std::uint32_t) { calls.push_back(2); });
    gems->AddCurrency(1, {0, 0});
    gems->RemoveKestoFlowHandler(first);
    gems->AddCurrency(1, {0, 0});
    gems->RemoveKestoFlowHandler(second);
    EXPECT_FALSE(gems->HasKestoFlowHandler());
    // No handler is left, so this add is missing from calls but still counts in the balance of 3.
    gems->AddCurrency(1, {0, 0});
    EXPECT_EQ(calls, (std::vector<int>{2, 2}));
    EXPECT_EQ(gems->Currency(), 3) << "a flight with no counter still stores";
}

}  // namespace
}  // namespace game

/*
 * Checks the reward gate with the game's own currency and data services and a fake ad provider.
 * The fixture builds the services and hands the gate its fake gateway; Act calls the gate and
 * records each answer in results, so a missing or doubled callback shows up as a wrong vector. A
 * table covers the ticket, no-ad and ad-outcome paths. Separate tests cover the order of callback
 * and counter, a call without a callback, and fractional balances.
 */
#include "game/meta/rewarded/rewarded_service.h"

#include <vector>

#include <gtest/gtest.h>

#include "game/foundation/player/data_service.h"
#include "game/meta/economy/currency_section.h"
#include "game/meta/economy/currency_service.h"
#include "game/testing/fake_framework_gateway.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

using Answer = testing::FakeAdProvider::RewardedAnswer;

std::shared_ptr<CurrencyScriptable> Asset(const char* key) {
    auto a = std::make_shared<CurrencyScriptable>();
    a->key = key;
    return a;
}

class RewardedServiceTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        // The ticket sits third because Initialize, given no ticket asset, takes the one at the
        // SkipItTickets index.
        Kesto::Settings()->Section<CurrencySection>().currencyScriptables = {
            Asset("Gem"), Asset("Key"), Asset("SkipItTicket")};
        world().BeginConstruction();
        auto* go = platform::GameObject::Create("Services");
        go->AddComponent<CurrencyService>();
        data = go->AddComponent<DataService>();
        rewarded = go->AddComponent<RewardedService>();
        // Injected before construction ends, so each test starts with a gate that can reach the
        // fake ad provider.
        rewarded->InjectDependencies({{}, gateway});
        world().EndConstruction();
        tickets = Kesto::GetService<CurrencyService>()->GetCurrency(CurrencyService::SkipItTickets);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // wallet without a null check.
        ASSERT_NE(tickets, nullptr);
    }
    // Calls the gate and records each callback.
    void Act(const char* placement = RewardedService::SpinWheel) {
        rewarded->RewardedAction(placement, RewardedService::LevelExtras(7, "level_7"),
                                 [this](bool ok) { results.push_back(ok); });
    }

    std::shared_ptr<testing::FakeFrameworkGateway> gateway =
        std::make_shared<testing::FakeFrameworkGateway>();
    DataService* data = nullptr;
    RewardedService* rewarded = nullptr;
    KestoCurrency* tickets = nullptr;
    std::vector<bool> results;
};

// One row of the table: the wallet and provider state to set up, then the outcome to expect.
struct GateCase {
    const char* name;
    double tickets;
    bool adReady;
    bool hasRewardedThrows;
    Answer answer;
    bool result;
    // False leaves the timing unchecked; it does not demand a late answer.
    bool answeredAtOnce;  // surely before RewardedAction returned
    double ticketsAfter;
    int spentTickets;
    int watchedAds;
    std::size_t adShows;
};

class RewardedGateTest : public RewardedServiceTest,
                         public ::testing::WithParamInterface<GateCase> {};

TEST_P(RewardedGateTest, CallsBackExactlyOnceWithTheOutcome) {
    const GateCase& c = GetParam();
    tickets->StoreCurrency(c.tickets);
    gateway->ad->rewardedReady = c.adReady;
    gateway->ad->hasRewardedThrows = c.hasRewardedThrows;
    gateway->ad->rewardedAnswer = c.answer;
    Act();
    if (c.answeredAtOnce) {
        EXPECT_EQ(results.size(), 1u);
    }
    Step(3);
    EXPECT_EQ(results, std::vector<bool>{c.result});
    EXPECT_EQ(tickets->Currency(), c.ticketsAfter);
    EXPECT_EQ(data->GetIAPDataSpendSkipItTicketCount(), c.spentTickets);
    EXPECT_EQ(data->GetIAPDataWatchAdsCount(), c.watchedAds);
    EXPECT_EQ(gateway->ad->rewardedRequests.size(), c.adShows);
}

// In the last row a video is ready, but the check itself throws, so the gate answers false and
// requests no show. The two rows before it do request a show, which then fails, and the watch
// count stays 0.
INSTANTIATE_TEST_SUITE_P(
    Gate, RewardedGateTest,
    ::testing::Values(
        GateCase{"OneTicketIsSpentInsteadOfAnAd", 1.0, true, false, Answer::Watched, true, true, 0,
                 1, 0, 0},
        GateCase{"HalfATicketIsNoTicket", 0.5, true, false, Answer::Watched, true, false, 0.5, 0, 1,
                 1},
        GateCase{"NoTicketAndNoAd", 0, false, false, Answer::Watched, false, true, 0, 0, 0, 0},
        GateCase{"AdSkipped", 0, true, false, Answer::Skipped, false, false, 0, 0, 0, 1},
        GateCase{"AdShowFails", 0, true, false, Answer::Fails, false, false, 0, 0, 0, 1},
        GateCase{"AdShowThrows", 0, true, false, Answer::Throws, false, false, 0, 0, 0, 1},
        GateCase{"AdLayerThrowsOnTheReadyCheck", 0, true, true, Answer::Watched, false, true, 0, 0,
                 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(RewardedServiceTest, TheCallerHearsFirstThenTheWatchCountMoves) {
    gateway->ad->rewardedReady = true;
    // A pending answer holds the video open until the test completes it, which shows that nothing
    // is called back early.
    gateway->ad->rewardedAnswer = Answer::Pending;
    std::vector<int> seen;
    rewarded->RewardedAction(RewardedService::DailyReward,
                             RewardedService::LevelExtras(3, "level_3"), [&](bool ok) {
                                 EXPECT_TRUE(ok);
                                 // Reads the counter from inside the callback: it must still be 0
                                 // here and reach 1 only afterwards.
                                 seen.push_back(data->GetIAPDataWatchAdsCount());
                             });
    Step(5);
    EXPECT_TRUE(seen.empty()) << "nothing until the video ends";
    gateway->ad->pendingRewarded.TrySetResult(true);
    Step(2);
    EXPECT_EQ(seen, std::vector<int>{0});
    EXPECT_EQ(data->GetIAPDataWatchAdsCount(), 1);
    ASSERT_EQ(gateway->ad->rewardedRequests.size(), 1u);
    EXPECT_EQ(gateway->ad->rewardedRequests[0].placement, "RewardVideo.DailyReward");
    EXPECT_EQ(gateway->ad->rewardedRequests[0].extras,
              (framework::EventParameters{{"level_index", 3}, {"level_id", "level_3"}}));
}

TEST_F(RewardedServiceTest, ATicketIsSpentEvenWithoutACallbackAndTheNextCallShowsTheAd) {
    tickets->StoreCurrency(1);
    gateway->ad->rewardedReady = true;
    // The empty callback must not stop the spending. The balance drops from 1 to 0, so the Act
    // call that follows finds no ticket and goes to the video.
    rewarded->RewardedAction(RewardedService::GemMultiplier, {}, nullptr);
    EXPECT_EQ(tickets->Currency(), 0);
    EXPECT_EQ(data->GetIAPDataSpendSkipItTicketCount(), 1);
    Act();
    Step(2);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(gateway->ad->rewardedRequests.size(), 1u);
}

TEST_F(RewardedServiceTest, TicketCountsTruncateAndAppendsCountUp) {
    // The fraction survives whole-ticket changes: 2.75 - 1 + 3 = 4.75, while the count shown for
    // 2.75 is 2.
    tickets->StoreCurrency(2.75);
    EXPECT_TRUE(rewarded->HasTicket());
    EXPECT_EQ(rewarded->GetTicketCount(), 2);
    std::vector<std::pair<double, bool>> visible;
    platform::Connection heard =
        tickets->OnVisibleCurrencyUpdate().Connect([&](double d, bool instant) {
            visible.push_back({d, instant});
        });
    EXPECT_TRUE(rewarded->TrySpendTicket());
    rewarded->AppendTicket(3);
    EXPECT_EQ(tickets->Currency(), 4.75);
    // Both changes reach the listener as their signed amounts, in order, with the instant flag
    // false.
    EXPECT_EQ(visible, (std::vector<std::pair<double, bool>>{{-1, false}, {3, false}}));
    // Below one ticket the spend is refused and the balance is left as it was.
    tickets->StoreCurrency(0.5);
    EXPECT_FALSE(rewarded->TrySpendTicket());
    EXPECT_EQ(tickets->Currency(), 0.5);
}

}  // namespace
}  // namespace game

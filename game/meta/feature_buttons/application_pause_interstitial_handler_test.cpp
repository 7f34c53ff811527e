// The interstitial on a return to the game: asked for only when the standard setup turns
// it on and the player was away longer than the threshold.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/meta/feature_buttons/application_pause_interstitial_handler.h"
#include "game/meta/feature_buttons/feature_buttons_installer.h"
#include "game/testing/fake_framework_gateway.h"
#include "platform/di/container.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

using testing::FakeAdProvider;

// A gateway that raises its pause event when the test says so.
class PauseGateway final : public framework::IKestoFrameworkGateway {
  public:
    // Answers the rest of the gateway's contract. Only the pause event is held here, so the
    // handler reaches the ad provider of this fake.
    testing::FakeFrameworkGateway inner;
    void Pause(bool paused) { pause_.Emit(paused); }
    bool HasPauseSubscribers() const { return pause_.HasConnections(); }
    platform::Sink<bool> OnApplicationPause() override { return pause_.GetSink(); }
    platform::Sink<bool> OnApplicationFocus() override { return inner.OnApplicationFocus(); }
    platform::Sink<> OnBeforeRestart() override { return inner.OnBeforeRestart(); }
    bool IsReady() const override { return true; }
    const framework::IKestoFrameworkServices& Services() const override { return inner.Services(); }
    void Restart() override {}

  private:
    platform::Signal<bool> pause_;
};

class PauseInterstitialTest : public platform::testing::WorldTest {
  protected:
    // The starting time that Away counts from; both must use the same number.
    void SetUp() override { tw.SetUtc(1'800'000'000'000); }

    // Returns a handler that is already subscribed. The handler shares ownership of the setup, so
    // the setup outlives this function.
    std::unique_ptr<ApplicationPauseInterstitialHandler> Make(bool enabled, int threshold) {
        auto setup = std::make_shared<framework::KestoStandardSetupConfigs>();
        setup->data.hasAdOnApplicationPause = enabled;
        setup->data.applicationPauseAdWaitDuration = threshold;
        auto handler = std::make_unique<ApplicationPauseInterstitialHandler>(gateway, setup);
        handler->Initialize();
        return handler;
    }
    // Away for the seconds, then back.
    void Away(double seconds) {
        gateway->Pause(true);
        // Sets an absolute time, start plus absence, and does not advance the clock: 5.5 seconds
        // becomes 5500 ms after the start. The clock must therefore stand at the start when Away
        // is called.
        tw.SetUtc(1'800'000'000'000 + static_cast<std::int64_t>(seconds * 1000));
        gateway->Pause(false);
    }
    FakeAdProvider& Ads() { return *gateway->inner.ad; }

    std::shared_ptr<PauseGateway> gateway = std::make_shared<PauseGateway>();
};

// One absence and its outcome; asks means exactly one request, otherwise none.
struct ReturnCase {
    const char* name;
    bool enabled;
    int threshold;
    double awaySeconds;
    bool asks;
};

class PauseReturnTest : public PauseInterstitialTest,
                        public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(PauseReturnTest, AsksForTheInterstitialOnlyAfterALongEnoughAbsence) {
    const ReturnCase& c = GetParam();
    auto handler = Make(c.enabled, c.threshold);
    Away(c.awaySeconds);
    // An ASSERT, because the checks below read the first request and must not run on an empty
    // list.
    ASSERT_EQ(Ads().requests.size(), c.asks ? 1u : 0u);
    if (c.asks) {
        EXPECT_EQ(Ads().requests[0].placement, "LevelStartInterstitial.GamePause");
        EXPECT_TRUE(Ads().requests[0].shouldCheckRating);
        // The cast drops the fraction just as the handler's log does, so 5.5 seconds against 5
        // reads "5 / 5".
        EXPECT_TRUE(tw.LogContains("Total duration passed outside game is: " +
                                   std::to_string(static_cast<int>(c.awaySeconds)) + " / " +
                                   std::to_string(c.threshold) + ". Will try show interstitial!"));
    }
}

// The first two cases pin the strict comparison, 60 against 60 and then 61. The hour away shows
// that the switch wins over any length of absence.
INSTANTIATE_TEST_SUITE_P(
    Returns, PauseReturnTest,
    ::testing::Values(ReturnCase{"AtTheDefaultThreshold", true, 60, 60, false},
                      ReturnCase{"OneSecondPastIt", true, 60, 61, true},
                      ReturnCase{"LongAwayButTurnedOff", false, 60, 3600, false},
                      ReturnCase{"ShortThreshold", true, 5, 5.5, true},
                      ReturnCase{"BackAtOnce", true, 60, 0, false}),
    [](const ::testing::TestParamInfo<ReturnCase>& info) { return std::string(info.param.name); });

TEST_F(PauseInterstitialTest, TheDefaultsNeverAsk) {
    // A null setup makes the handler fall back to default-constructed data.
    ApplicationPauseInterstitialHandler handler(gateway, nullptr);
    handler.Initialize();
    Away(3600);
    EXPECT_TRUE(Ads().requests.empty()) << "off unless the standard setup turns it on";
}

// The exception must stay inside the handler: if it came out of the pause event, the first Away
// would end the test. The second round then shows that the subscription survived.
TEST_F(PauseInterstitialTest, AFailingAdServiceIsLoggedAndTheNextReturnStillAsks) {
    auto handler = Make(true, 60);
    Ads().answer = FakeAdProvider::Answer::Throws;
    Away(120);
    EXPECT_TRUE(tw.LogContains("The interstitial on return failed", platform::LogLevel::Error));
    Ads().answer = FakeAdProvider::Answer::Refuses;
    // Back to the start, since the first Away left the clock 120 seconds on. Without this the
    // second pause and return would fall on the same instant and measure 0 seconds.
    tw.SetUtc(1'800'000'000'000);
    Away(120);
    // Both rounds count, as the fake records the throwing request too.
    EXPECT_EQ(Ads().requests.size(), 2u);
}

// After Dispose the pause event is still raised but has no listener. The reset then runs Dispose a
// second time through the destructor, which must change nothing.
TEST_F(PauseInterstitialTest, DisposeEndsTheSubscription) {
    auto handler = Make(true, 60);
    handler->Dispose();
    EXPECT_FALSE(gateway->HasPauseSubscribers());
    Away(120);
    EXPECT_TRUE(Ads().requests.empty());
    handler.reset();
    EXPECT_FALSE(gateway->HasPauseSubscribers());
}

// Covers the wiring and not the handler alone: no test code calls Initialize or Dispose on it, so
// both must come from the container.
TEST_F(PauseInterstitialTest, TheScenesContainerStartsAndEndsIt) {
    auto setup = std::make_shared<framework::KestoStandardSetupConfigs>();
    setup->data.hasAdOnApplicationPause = true;
    std::shared_ptr<platform::Container> container = platform::Container::Create();
    // Bound under the interface type, which is the one the handler names in its dependencies.
    container->Bind<framework::IKestoFrameworkGateway>().FromInstance(
        std::static_pointer_cast<framework::IKestoFrameworkGateway>(gateway));
    container->Bind<framework::KestoStandardSetupConfigs>().FromInstance(setup);
    // The installer adds the handler's own binding, and Build then creates and initialises it. The
    // threshold stays at its default, which an absence of 120 seconds exceeds.
    FeatureButtonsInstaller().InstallBindings(*container);
    container->Build();
    EXPECT_TRUE(gateway->HasPauseSubscribers()) << "initialised with the container";
    Away(120);
    EXPECT_EQ(Ads().requests.size(), 1u);
    container->Dispose();
    EXPECT_FALSE(gateway->HasPauseSubscribers()) << "disposed with it";
}

}  // namespace
}  // namespace game

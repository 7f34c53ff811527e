/*
 * Measures how long the game was paused and asks the ad service for an interstitial on return. The
 * gateway's pause event drives it: true stores the time, false checks the setup switch, then the
 * threshold, then whether an ad service exists, and stops at the first that fails. Initialize and
 * Dispose bracket the subscription.
 */
#include "game/meta/feature_buttons/application_pause_interstitial_handler.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "platform/async/task.h"
#include "platform/async/task_exceptions.h"
#include "platform/core/log.h"

namespace game {

// The pause time starts at construction, so a return with no pause before it is measured from
// then.
ApplicationPauseInterstitialHandler::ApplicationPauseInterstitialHandler(
    std::shared_ptr<framework::IKestoFrameworkGateway> gateway,
    std::shared_ptr<framework::KestoStandardSetupConfigs> standardSetupConfigs)
    : _gateway(std::move(gateway)),
      _standardSetupConfigs(std::move(standardSetupConfigs)),
      _applicationPauseTime(platform::DateTime::UtcNow()) {}

ApplicationPauseInterstitialHandler::~ApplicationPauseInterstitialHandler() {
    Dispose();
}

void ApplicationPauseInterstitialHandler::Initialize() {
    if (subscribed || !_gateway)
        return;
    // The gateway outlives the handler's subscription: Dispose removes it first.
    pauseConnection =
        _gateway->OnApplicationPause().Connect([this](bool paused) { OnApplicationPause(paused); });
    subscribed = true;
}

// Runs from the owner and again from the destructor; the flag makes the repeat harmless. The
// connection captures this, so it must be cut before the object goes.
void ApplicationPauseInterstitialHandler::Dispose() {
    if (!subscribed)
        return;
    subscribed = false;
    pauseConnection.Disconnect();
}

void ApplicationPauseInterstitialHandler::OnApplicationPause(bool paused) {
    if (paused) {
        _applicationPauseTime = platform::DateTime::UtcNow();
        platform::Log::Info("Application paused at " + _applicationPauseTime.ToIsoString());
        return;
    }
    // Stands in when no setup was given. It is declared at function level because setup may refer
    // to it until the end.
    const framework::KestoStandardSetupConfigData defaults;
    const framework::KestoStandardSetupConfigData& setup =
        _standardSetupConfigs ? _standardSetupConfigs->data : defaults;
    if (!setup.HasAdOnApplicationPause())
        return;
    const double away = platform::DateTime::UtcNow().SecondsSince(_applicationPauseTime);
    const int threshold = setup.ApplicationPauseAdWaitDuration();
    // The absence must exceed the threshold: with 60, a return after 60 seconds asks for nothing
    // and one after 61 does. Fractions count, so 5.5 passes a threshold of 5.
    if (away <= threshold)
        return;
    platform::Log::Info(
        fmt::format("Total duration passed outside game is: {} / {}. Will try show interstitial!",
                    static_cast<long long>(away), threshold));
    std::shared_ptr<framework::IAdProvider> ad =
        _gateway ? _gateway->Services().Ad() : std::shared_ptr<framework::IAdProvider>();
    if (!ad) {
        platform::Log::Warning("There is no ad service for the interstitial on return.");
        return;
    }
    // Not awaited: the ad service decides and reports; a failure is only logged.
    try {
        // The catch handles what the call itself throws, so it does not reach the gateway's event.
        ad->ShowInterstitial(kPlacement, true, {}).Forget();
    } catch (...) {
        platform::Log::Error("The interstitial on return failed (" +
                             platform::DescribeFailure(std::current_exception()) + ").");
    }
}

}  // namespace game

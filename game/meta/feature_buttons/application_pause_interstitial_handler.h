// Asks for an interstitial when the player comes back to the game after a long enough
// absence, when the standard setup turns it on; the ad service's own display conditions
// still decide whether one is shown.
#pragma once

#include <memory>

#include "framework/config/kesto_standard_setup_configs.h"
#include "framework/contracts/i_kesto_framework_gateway.h"
#include "platform/core/connection.h"
#include "platform/core/date_time.h"
#include "platform/core/i_disposable.h"
#include "platform/di/deps.h"
#include "platform/di/i_initializable.h"

namespace game {

class ApplicationPauseInterstitialHandler final : public platform::IInitializable,
                                                  public platform::IDisposable {
  public:
    static constexpr const char* kPlacement = "LevelStartInterstitial.GamePause";

    using Dependencies = platform::Deps<platform::Optional<framework::IKestoFrameworkGateway>,
                                        platform::Optional<framework::KestoStandardSetupConfigs>>;
    using Interfaces = platform::TypeList<platform::IInitializable, platform::IDisposable>;

    ApplicationPauseInterstitialHandler(
        std::shared_ptr<framework::IKestoFrameworkGateway> gateway,
        std::shared_ptr<framework::KestoStandardSetupConfigs> standardSetupConfigs);
    ~ApplicationPauseInterstitialHandler() override;
    ApplicationPauseInterstitialHandler(const ApplicationPauseInterstitialHandler&) = delete;
    ApplicationPauseInterstitialHandler& operator=(const ApplicationPauseInterstitialHandler&) =
        delete;

    // Subscribes to the gateway's pause event; Dispose ends it.
    void Initialize() override;
    void Dispose() override;

    // Going away stores the time; coming back may ask for the interstitial.
    void OnApplicationPause(bool paused);
    platform::DateTime ApplicationPauseTime() const { return _applicationPauseTime; }

  private:
    std::shared_ptr<framework::IKestoFrameworkGateway> _gateway;
    std::shared_ptr<framework::KestoStandardSetupConfigs> _standardSetupConfigs;
    platform::DateTime _applicationPauseTime;
    platform::Connection pauseConnection;
    bool subscribed = false;
};

}  // namespace game

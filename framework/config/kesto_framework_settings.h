// The framework's build-time configuration, shipped as the settings asset
// "KestoFrameworkSettings" (assets/KestoFrameworkSettings.json): store id, SDK keys and ad
// units, backend environment and credentials, analytics event lists and the notification
// rule. The container holds one run-time copy; nothing writes it while the game runs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/config/ad_unit_details.h"
#include "framework/config/json_record.h"
#include "framework/config/kesto_platform_specific_string.h"
#include "framework/config/product_analytics_keys.h"
#include "framework/config/reach_day_event.h"
#include "framework/config/reach_level_event.h"
#include "framework/config/reach_level_events_data.h"
#include "framework/config/serializable_environment_info.h"
#include "framework/logging/kesto_log_level.h"
#include "platform/core/math.h"

namespace devtools {
class KestoSettingsKeyImport;
class SettingsValidator;
}  // namespace devtools

namespace framework {

class KestoFrameworkSettings {
  public:
    static constexpr std::string_view kAssetName = "KestoFrameworkSettings";

    struct UserPropertyData {
        std::string UserPropertyKey;
        static const JsonFields<UserPropertyData>& Fields();
    };

    enum class AuthorizationTypeEnum { Manual = 0, AutoWithSession = 1 };

    // The run-time copy: the asset read from the assets folder, with the secrets taken
    // from outside the repository (KestoFrameworkSecrets) over it. A missing or unreadable
    // asset is logged as an error and gives the defaults of a new asset. The installer
    // binds it with
    //   Bind<KestoFrameworkSettings>()
    //       .FromSettingsAsset(std::string(kAssetName), &KestoFrameworkSettings::LoadRuntimeCopy)
    //       .AsSingle();
    static std::shared_ptr<KestoFrameworkSettings> LoadRuntimeCopy(
        std::string_view name = kAssetName);
    // The same from a JSON value; nothing when a value has the wrong type (error says which).
    static std::optional<KestoFrameworkSettings> FromJson(const nlohmann::json& asset,
                                                          std::string* error = nullptr);

    // --- read directly ---
    std::string AppleStoreId;                            // the game's id in the iOS app store
    KestoPlatformSpecificString AdNetworkAppIdentifier;  // no reader in the running game
    KestoLogLevel LogLevel = KestoLogLevel::DEBUG;       // the logging adapter silences it anyway
    std::vector<ReachLevelEvent> ReachLevelEvents;
    std::vector<ReachDayEvent> ReachDayEvents;
    framework::ProductAnalyticsKeys ProductAnalyticsKeys;
    std::vector<UserPropertyData> DefaultUserProperties;  // not synced from remote

    // --- properties ---
    static constexpr platform::Color LoadingScreenBackground() { return {0.14f, 0.13f, 0.13f, 1}; }
    // Without the surrounding white space; none when unset.
    std::optional<std::string> GradleVersion() const;
    // None when the asset has no environment.
    std::optional<std::string> Environment() const;
    std::optional<std::string> ClientId() const;
    std::optional<std::string> ClientSecret() const;
    const std::vector<KestoPlatformSpecificString>& PortfolioAdUnits() const {
        return portfolioAdUnits;
    }
    const std::vector<std::string>& AlternateIconPaths() const { return alternateIconPaths; }
    const std::vector<std::string>& AlternateIcons() const { return alternateIconNames; }
    const std::string& MediationSdkKey() const { return mediationSdkKey; }
    const AdUnitDetails& MediationAdUnits() const { return mediationAdUnits; }
    const KestoPlatformSpecificString& HeaderBiddingAppId() const { return headerBiddingAppId; }
    const AdUnitDetails& HeaderBiddingAdUnits() const { return headerBiddingAdUnits; }
    AuthorizationTypeEnum AuthorizationType() const { return authorizationType; }
    int SessionCountToAuthorize() const { return sessionCountToAuthorize; }
    bool RegisterForRemoteNotifications() const { return registerForRemoteNotifications; }

    // Editor side: replaces ReachLevelEvents when data has its list.
    void SetReachLevelEvents(const ReachLevelEventsData* data);

    static const JsonFields<KestoFrameworkSettings>& Fields();

  private:
    friend class KestoFrameworkSecrets;
    friend class KestoFrameworkSettingsTest;
    // The authoring tools import keys into and validate the private fields.
    friend class ::devtools::KestoSettingsKeyImport;
    friend class ::devtools::SettingsValidator;

    bool NoEnvironmentSelected() const;
    bool NoDevEnvironmentSelected() const;

    std::optional<std::string> gradleVersion = std::string();  // export-time only
    std::optional<SerializableEnvironmentInfo> environmentInfo = SerializableEnvironmentInfo();
    std::vector<KestoPlatformSpecificString> portfolioAdUnits;  // blank: no portfolio ads
    std::vector<std::string> alternateIconPaths;
    std::vector<std::string> alternateIconNames;
    std::string mediationSdkKey;
    AdUnitDetails mediationAdUnits;
    KestoPlatformSpecificString headerBiddingAppId;
    AdUnitDetails headerBiddingAdUnits;
    AuthorizationTypeEnum authorizationType = AuthorizationTypeEnum::AutoWithSession;
    int sessionCountToAuthorize = 2;
    bool registerForRemoteNotifications = false;
};

}  // namespace framework

// Key import: fills the SDK keys, ad unit ids and analytics event ids of the framework
// settings from the rows of a key sheet, one import step after another.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/keys/game_keys_data.h"
#include "framework/config/kesto_framework_settings.h"

namespace devtools {

class KestoSettingsKeyImport {
  public:
    // The words of the key sheet's Type column that name each SDK.
    static constexpr std::string_view kAdNetworkWord = "AdNetwork";
    static constexpr std::string_view kProductAnalyticsWord = "ProductAnalytics";
    static constexpr std::string_view kAttributionWord = "Attribution";
    static constexpr std::string_view kMediationWord = "Mediation";
    static constexpr std::string_view kMediationAdsWord = "MediationAds";
    static constexpr std::string_view kGameKeyLabel = "Game Key";
    static constexpr std::string_view kSecretKeyLabel = "Secret Key";
    static constexpr std::string_view kSdkKeyLabel = "SDK Key";
    static constexpr std::string_view kDayEventPrefix = "appopen_";
    static constexpr std::string_view kLevelEventPrefix = "kestoevent_";

    struct Result {
        bool imported = false;
        std::vector<std::string> problems;  // lines left out of the sheet
    };

    // Runs every import step over the sheet's rows; with no rows the settings stay as they are.
    static Result ParseFromCsv(framework::KestoFrameworkSettings& settings,
                               const std::optional<std::string_view>& csvFile);

  private:
    using Rows = std::vector<GameKeysData>;
    static void ParseAdNetworkAppId(framework::KestoFrameworkSettings& settings, const Rows& rows);
    static void ParseAnalytics(framework::KestoFrameworkSettings& settings, const Rows& rows);
    static void SetDayIndexEvents(framework::KestoFrameworkSettings& settings, const Rows& rows);
    static void SetReachLevelEvents(framework::KestoFrameworkSettings& settings, const Rows& rows);
    static std::vector<framework::KestoPlatformSpecificString> ParseEvents(
        const Rows& rows, std::string_view eventPrefix);
    static void ParseMediationKeys(framework::KestoFrameworkSettings& settings, const Rows& rows);
};

}  // namespace devtools

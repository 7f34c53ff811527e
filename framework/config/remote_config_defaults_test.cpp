// The coded defaults of the framework's two remote-config records, key by key, as a record
// made in code writes them: a section that lacks a key gives the player these values.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/config/json_record.h"
#include "framework/config/kesto_framework_config_data.h"
#include "framework/config/kesto_standard_setup_config_data.h"

namespace framework {
namespace {

// The JSON type of the expected value picks the comparison: 60.0 is compared as a double, 300 by
// plain JSON equality.
struct DefaultCase {
    const char* key;
    nlohmann::json expected;
};

// Writes a default-constructed R to JSON and checks it in both directions: each listed key must be
// written with its value, and each written key must be listed. A field added to the record
// therefore fails here until its default gets a row.
template <class R>
void ExpectDefaults(const std::vector<DefaultCase>& cases) {
    const nlohmann::json written = JsonRecord::ToJson(R{});
    std::set<std::string> listed;
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(c.key);
        listed.insert(c.key);
        // Has to stop the helper, not just report: written is const, and reading a missing key of
        // a const JSON object with [] is undefined.
        ASSERT_TRUE(written.contains(c.key));
        if (c.expected.is_number_float())
            EXPECT_DOUBLE_EQ(written[c.key].get<double>(), c.expected.get<double>());
        else
            EXPECT_EQ(written[c.key], c.expected);
    }
    // The reverse pass catches keys that the record writes but the table leaves out.
    for (const auto& [key, value] : written.items())
        EXPECT_TRUE(listed.count(key)) << "no default listed for " << key;
}

// The keys are the JSON names, which can differ from the member names: autoShowBanner is stored in
// maxAutoShowBanner. The mediation type is an enum and is written as its number, here 0.
TEST(RemoteConfigDefaultsTest, FrameworkRecord) {
    ExpectDefaults<KestoFrameworkConfigData>({
        {"tcfConsentDialogEnabled", false},
        {"hasVantixLiveOpsCalendar", false},
        {"sessionBeforeFirstAppOpenSoftLaunchSoftLaunch", 1},
        {"sessionBeforeFirstAppOpenColdStartSoftLaunch", 1},
        {"appOpenAdOnColdStart", true},
        {"appOpenAdOnSoftLaunch", true},
        {"appOpenAdCooldownDuration", 60.0},
        {"appOpenAdCooldownLaunch", 0},
        {"appOpenAdCooldownInterstitial", 0},
        {"appOpenAdCooldownRewardedVideo", 0},
        {"timeBeforeFirstInterstitial", 10.0},
        {"interstitialFrequency", 20.0},
        {"maxGameCountForInterstitial", 2},
        {"delayBetweenRewardedVideoAndInterstitial", 5.0},
        {"levelsBeforeFirstInterstitial", 0},
        {"isAdsEnabled", true},
        {"mediationType", 0},
        {"autoShowBanner", true},
        {"IsAudioResetEnabled", false},
        {"FirstRatingThreshold", 1},
        {"AppRaterPostponeCooldownInSeconds", 300},
        {"AppRaterMinimumNumberOfGamesPlayed", 5},
        {"IsAppRaterEnabled", true},
        {"latestAppVersion", "0.0.0"},
        {"shouldShowTracking", true},
    });
}

// Whole-number settings are listed without a decimal point, so they take the plain equality
// branch.
TEST(RemoteConfigDefaultsTest, StandardSetupRecord) {
    ExpectDefaults<KestoStandardSetupConfigData>({
        {"activeGameSetup", "default"},
        {"isOptimizationEnabled", true},
        {"qualityUpdateInterval", 300},
        {"lowFPSThreshold", 45},
        {"lowFPSFramesToIgnoreAtStart", 250},
        {"hasAdOnGameSceneReload", true},
        {"hasAdInFirstLevel", false},
        {"hasAdOnLevelComplete", false},
        {"hasAdOnMiniGameComplete", false},
        {"hasAdOnAfterLeaderboardPopup", false},
        {"hasAdOnApplicationPause", false},
        {"applicationPauseAdWaitDuration", 60},
        {"isInternetConnectionForced", false},
    });
}

}  // namespace
}  // namespace framework

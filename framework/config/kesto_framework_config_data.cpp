/*
 * Binds the JSON keys of the remote configuration to the members of the record. The JSON mapping
 * walks this table, so a member can be read or written under its key only if it has an entry here.
 */
#include "framework/config/kesto_framework_config_data.h"

namespace framework {

// The table is built on the first call and shared afterwards; callers get a reference that stays
// valid until the program ends.
const JsonFields<KestoFrameworkConfigData>& KestoFrameworkConfigData::Fields() {
    using D = KestoFrameworkConfigData;
    // Keys are matched with their case, and several start with a capital while their member does
    // not. "autoShowBanner" fills maxAutoShowBanner, the raw flag behind AutoShowBanner(). A
    // misspelt key gives no error: the JSON entry counts as unknown and the member keeps its
    // default.
    static const JsonFields<D> fields{
        {"tcfConsentDialogEnabled", &D::tcfConsentDialogEnabled},
        {"hasVantixLiveOpsCalendar", &D::hasVantixLiveOpsCalendar},
        {"sessionBeforeFirstAppOpenSoftLaunchSoftLaunch",
         &D::sessionBeforeFirstAppOpenSoftLaunchSoftLaunch},
        {"sessionBeforeFirstAppOpenColdStartSoftLaunch",
         &D::sessionBeforeFirstAppOpenColdStartSoftLaunch},
        {"appOpenAdOnColdStart", &D::appOpenAdOnColdStart},
        {"appOpenAdOnSoftLaunch", &D::appOpenAdOnSoftLaunch},
        {"appOpenAdCooldownDuration", &D::appOpenAdCooldownDuration},
        {"appOpenAdCooldownLaunch", &D::appOpenAdCooldownLaunch},
        {"appOpenAdCooldownInterstitial", &D::appOpenAdCooldownInterstitial},
        {"appOpenAdCooldownRewardedVideo", &D::appOpenAdCooldownRewardedVideo},
        {"timeBeforeFirstInterstitial", &D::timeBeforeFirstInterstitial},
        {"interstitialFrequency", &D::interstitialFrequency},
        {"maxGameCountForInterstitial", &D::maxGameCountForInterstitial},
        {"delayBetweenRewardedVideoAndInterstitial", &D::delayBetweenRewardedVideoAndInterstitial},
        {"levelsBeforeFirstInterstitial", &D::levelsBeforeFirstInterstitial},
        {"isAdsEnabled", &D::isAdsEnabled},
        {"mediationType", &D::mediationType},
        {"autoShowBanner", &D::maxAutoShowBanner},
        {"IsAudioResetEnabled", &D::isAudioResetEnabled},
        {"FirstRatingThreshold", &D::firstRatingThreshold},
        {"AppRaterPostponeCooldownInSeconds", &D::appRaterPostponeCooldownInSeconds},
        {"AppRaterMinimumNumberOfGamesPlayed", &D::appRaterMinimumNumberOfGamesPlayed},
        {"IsAppRaterEnabled", &D::isAppRaterEnabled},
        {"latestAppVersion", &D::latestAppVersion},
        {"shouldShowTracking", &D::shouldShowTracking},
    };
    return fields;
}

}  // namespace framework

// Remote-tunable values of the framework: consent dialog, live-ops calendar, ad display
// conditions and cool-downs, mediation, rating prompt and the latest app version.
// Several JSON keys differ from the field names; see Fields().
#pragma once

#include <string>

#include "framework/config/i_configurable.h"
#include "framework/config/json_record.h"
#include "framework/config/mediation_type.h"

namespace framework {

// A plain record whose initialisers are the values in force until a configuration is read, and
// which stay for keys that the JSON leaves out. The getters return the members unchanged, except
// AutoShowBanner(), which combines two of them. A new member needs an initialiser here and an
// entry in Fields(), or the configuration cannot reach it.
struct KestoFrameworkConfigData : IConfigurable {
    bool tcfConsentDialogEnabled = false;
    bool hasVantixLiveOpsCalendar = false;
    int sessionBeforeFirstAppOpenSoftLaunchSoftLaunch = 1;
    int sessionBeforeFirstAppOpenColdStartSoftLaunch = 1;
    bool appOpenAdOnColdStart = true;
    bool appOpenAdOnSoftLaunch = true;
    float appOpenAdCooldownDuration = 60.0f;
    int appOpenAdCooldownLaunch = 0;
    int appOpenAdCooldownInterstitial = 0;
    int appOpenAdCooldownRewardedVideo = 0;
    float timeBeforeFirstInterstitial = 10.0f;
    float interstitialFrequency = 20.0f;
    int maxGameCountForInterstitial = 2;
    float delayBetweenRewardedVideoAndInterstitial = 5.0f;
    int levelsBeforeFirstInterstitial = 0;
    bool isAdsEnabled = true;
    // The type is written with its namespace because the getter MediationType() below has the same
    // name and would hide the enum inside this struct.
    framework::MediationType mediationType = framework::MediationType::MAX;
    // Has an effect only while mediationType is MAX. Code that wants the effective setting must
    // call AutoShowBanner() instead of reading this member.
    bool maxAutoShowBanner = true;
    bool isAudioResetEnabled = false;
    int firstRatingThreshold = 1;
    int appRaterPostponeCooldownInSeconds = 300;
    int appRaterMinimumNumberOfGamesPlayed = 5;
    bool isAppRaterEnabled = true;
    // Kept as text; nothing in this record parses or compares it.
    std::string latestAppVersion = "0.0.0";
    bool shouldShowTracking = true;

    bool TcfConsentDialogEnabled() const { return tcfConsentDialogEnabled; }
    bool HasVantixLiveOpsCalendar() const { return hasVantixLiveOpsCalendar; }
    // The getter's name is shorter than the member's, which ends in "SoftLaunch" twice. The JSON
    // key uses the long form, so renaming the member does not change the configuration format.
    int SessionBeforeFirstAppOpenSoftLaunch() const {
        return sessionBeforeFirstAppOpenSoftLaunchSoftLaunch;
    }
    // Reads the cold-start member, although that member's name also ends in "SoftLaunch".
    int SessionBeforeFirstAppOpenColdStart() const {
        return sessionBeforeFirstAppOpenColdStartSoftLaunch;
    }
    bool AppOpenAdOnColdStart() const { return appOpenAdOnColdStart; }
    bool AppOpenAdOnSoftLaunch() const { return appOpenAdOnSoftLaunch; }
    float AppOpenAdCooldownDuration() const { return appOpenAdCooldownDuration; }
    int AppOpenAdCooldownLaunch() const { return appOpenAdCooldownLaunch; }
    int AppOpenAdCooldownInterstitial() const { return appOpenAdCooldownInterstitial; }
    int AppOpenAdCooldownRewardedVideo() const { return appOpenAdCooldownRewardedVideo; }
    float TimeBeforeFirstInterstitial() const { return timeBeforeFirstInterstitial; }
    float InterstitialFrequency() const { return interstitialFrequency; }
    int MaxGameCountForInterstitial() const { return maxGameCountForInterstitial; }
    float DelayBetweenRewardedVideoAndInterstitial() const {
        return delayBetweenRewardedVideoAndInterstitial;
    }
    int LevelsBeforeFirstInterstitial() const { return levelsBeforeFirstInterstitial; }
    bool IsAdsEnabled() const { return isAdsEnabled; }
    framework::MediationType MediationType() const { return mediationType; }
    // Other mediations than MAX always show the banner by themselves.
    bool AutoShowBanner() const {
        // With MAX and a false flag the result is false; with another mediation and the same false
        // flag it is true, since the first test already decides.
        return mediationType != framework::MediationType::MAX || maxAutoShowBanner;
    }
    bool IsAudioResetEnabled() const { return isAudioResetEnabled; }
    int FirstRatingThreshold() const { return firstRatingThreshold; }
    int AppRaterPostponeCooldownInSeconds() const { return appRaterPostponeCooldownInSeconds; }
    int AppRaterMinimumNumberOfGamesPlayed() const { return appRaterMinimumNumberOfGamesPlayed; }
    bool IsAppRaterEnabled() const { return isAppRaterEnabled; }
    // Returns a reference into the record, so a caller that outlives the record or reads it after
    // a new configuration is stored needs its own copy.
    const std::string& LatestAppVersion() const { return latestAppVersion; }
    bool ShouldShowTracking() const { return shouldShowTracking; }

    // Lists the members for the JSON mapping, which needs a static function of this name in the
    // record.
    static const JsonFields<KestoFrameworkConfigData>& Fields();
};

}  // namespace framework

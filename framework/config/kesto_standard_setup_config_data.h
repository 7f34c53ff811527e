// Remote-tunable setup of the standard game: the level set to play, adaptive quality and
// where interstitials may be shown. JSON keys are the field names.
#pragma once

#include <string>

#include "framework/config/i_configurable.h"
#include "framework/config/json_record.h"

namespace framework {

// A plain record whose initialisers are the values in force before any configuration is read. The
// getters return the stored fields unchanged, without range checks, so a zero or negative number
// reaches the caller as it is.
struct KestoStandardSetupConfigData : IConfigurable {
    std::string activeGameSetup = "default";
    bool isOptimizationEnabled = true;
    int qualityUpdateInterval = 300;
    int lowFPSThreshold = 45;
    int lowFPSFramesToIgnoreAtStart = 250;
    // The one ad placement that is on by default; the others have to be switched on.
    bool hasAdOnGameSceneReload = true;
    bool hasAdInFirstLevel = false;
    bool hasAdOnLevelComplete = false;
    bool hasAdOnMiniGameComplete = false;
    bool hasAdOnAfterLeaderboardPopup = false;
    bool hasAdOnApplicationPause = false;
    // Matters only together with hasAdOnApplicationPause, which is off by default.
    int applicationPauseAdWaitDuration = 60;
    bool isInternetConnectionForced = false;

    // Returns a reference into this record, so it must not outlive the record, and it shows a new
    // value once the field is assigned.
    const std::string& ActiveGameSetup() const { return activeGameSetup; }
    bool IsOptimizationEnabled() const { return isOptimizationEnabled; }
    int QualityUpdateInterval() const { return qualityUpdateInterval; }
    int LowFPSThreshold() const { return lowFPSThreshold; }
    int LowFPSFramesToIgnoreAtStart() const { return lowFPSFramesToIgnoreAtStart; }
    bool HasAdOnGameSceneReload() const { return hasAdOnGameSceneReload; }
    bool HasAdInFirstLevel() const { return hasAdInFirstLevel; }
    bool HasAdOnLevelComplete() const { return hasAdOnLevelComplete; }
    bool HasAdOnMiniGameComplete() const { return hasAdOnMiniGameComplete; }
    bool HasAdOnAfterLeaderboardPopup() const { return hasAdOnAfterLeaderboardPopup; }
    bool HasAdOnApplicationPause() const { return hasAdOnApplicationPause; }
    int ApplicationPauseAdWaitDuration() const { return applicationPauseAdWaitDuration; }
    bool IsInternetConnectionForced() const { return isInternetConnectionForced; }

    // One table serves all instances, since it holds pointers to members and not to any object's
    // data.
    static const JsonFields<KestoStandardSetupConfigData>& Fields();
};

}  // namespace framework

// The ad unit ids of one ad SDK per format and platform; an empty id means the format is
// not used.
#pragma once

#include "framework/config/json_record.h"
#include "framework/config/kesto_platform_specific_string.h"

namespace framework {

struct AdUnitDetails {
    KestoPlatformSpecificString BannerAdUnit;         // blank: no banner ads
    KestoPlatformSpecificString InterstitialAdUnit;   // blank: no interstitial ads
    KestoPlatformSpecificString RewardedVideoAdUnit;  // blank: no rewarded video ads
    KestoPlatformSpecificString AppOpenAdUnit;        // blank: no app-open ads

    static const JsonFields<AdUnitDetails>& Fields() {
        static const JsonFields<AdUnitDetails> fields{
            {"BannerAdUnit", &AdUnitDetails::BannerAdUnit},
            {"InterstitialAdUnit", &AdUnitDetails::InterstitialAdUnit},
            {"RewardedVideoAdUnit", &AdUnitDetails::RewardedVideoAdUnit},
            {"AppOpenAdUnit", &AdUnitDetails::AppOpenAdUnit},
        };
        return fields;
    }
};

}  // namespace framework

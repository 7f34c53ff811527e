// The ad service as the rest of the game sees it: interstitials, rewarded videos,
// app-open ads and the banner's refresh, by placement name.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/contracts/app_open_ad_placement.h"
#include "framework/contracts/event_parameters.h"
#include "platform/async/task.h"
#include "platform/core/signal.h"

namespace framework {

class IAdProvider {
  public:
    using AppOpenPlacement = AppOpenAdDisplayConditions::Placement;

    virtual ~IAdProvider() = default;

    virtual void OnApplicationPaused(bool paused) = 0;

    // The ads-enabled gate, then that placement's app-open display conditions.
    virtual bool WillShowAppOpen(AppOpenPlacement placement) = 0;
    // An app-open ad is loaded and WillShowAppOpen holds.
    virtual bool CanShowAppOpen(AppOpenPlacement placement, std::string_view adUnitPlacement) = 0;
    // True when an ad was shown.
    virtual platform::Task<bool> ShowAppOpen(AppOpenPlacement placement,
                                             std::string_view adUnitPlacement,
                                             const EventParameters& extras) = 0;

    // True when an ad was shown and closed; false at once when none can be shown.
    virtual platform::Task<bool> ShowInterstitial(std::string_view placement,
                                                  bool shouldCheckRating = true,
                                                  const EventParameters& extras = {}) = 0;

    virtual void StopAutoRefresh() = 0;
    // Lets the banner refresh itself again; a provider without a banner has nothing to do.
    virtual void StartAutoRefresh() {}
    virtual bool HasRewardedVideo(std::string_view placement) = 0;
    // True when the rewarded video was watched to the end; false when it was closed
    // early or none could be shown.
    virtual platform::Task<bool> ShowRewarded(std::string_view placement,
                                              const EventParameters& extras = {}) = 0;
    // Raised with true when a rewarded video becomes loaded, false when it is gone.
    virtual platform::Sink<bool> OnRewardedAvailabilityChanged() = 0;
};

}  // namespace framework

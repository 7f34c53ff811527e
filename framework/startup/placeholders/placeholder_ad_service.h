// PLACEHOLDER for the ad service until the ads layer provides it: starts at once, never
// has an ad and completes every show with false; an interstitial asked for is logged as
// having no registered unit and still gives the rating prompt its chance.
#pragma once

#include "framework/contracts/i_ad_provider.h"
#include "framework/contracts/i_kesto_framework_addon_initializable.h"
#include "framework/contracts/i_kesto_framework_disposable.h"
#include "framework/contracts/i_rating_provider.h"
#include "framework/logging/kesto_log.h"
#include "framework/startup/placeholders/starts_at_once.h"
#include "platform/core/signal.h"
#include "platform/di/deps.h"

namespace framework {

class PlaceholderAdService final : public IAdProvider,
                                   public StartsAtOnce<IKestoFrameworkAddonInitializable>,
                                   public IKestoFrameworkDisposable {
  public:
    using Interfaces = platform::TypeList<IAdProvider, IKestoFrameworkAddonInitializable,
                                          IKestoFrameworkDisposable>;
    using Dependencies = platform::Deps<platform::Optional<IRatingProvider>>;
    static constexpr std::string_view TAG = "AdService";

    explicit PlaceholderAdService(std::shared_ptr<IRatingProvider> rating = nullptr)
        : rating_(std::move(rating)) {}

    void Dispose() override {}

    void OnApplicationPaused(bool /*paused*/) override {}
    bool WillShowAppOpen(AppOpenPlacement /*placement*/) override { return false; }
    bool CanShowAppOpen(AppOpenPlacement /*placement*/,
                        std::string_view /*adUnitPlacement*/) override {
        return false;
    }
    platform::Task<bool> ShowAppOpen(AppOpenPlacement /*placement*/,
                                     std::string_view /*adUnitPlacement*/,
                                     const EventParameters& /*extras*/) override {
        return platform::Tasks::FromResult(false);
    }
    platform::Task<bool> ShowInterstitial(std::string_view /*placement*/, bool shouldCheckRating,
                                          const EventParameters& /*extras*/) override {
        KestoLog::Log(TAG, "No registered interstitial ad unit.");
        if (shouldCheckRating && rating_)
            rating_->OnReadyToShowRating(true);
        return platform::Tasks::FromResult(false);
    }
    void StopAutoRefresh() override {}
    bool HasRewardedVideo(std::string_view /*placement*/) override { return false; }
    platform::Task<bool> ShowRewarded(std::string_view /*placement*/,
                                      const EventParameters& /*extras*/) override {
        return platform::Tasks::FromResult(false);
    }
    platform::Sink<bool> OnRewardedAvailabilityChanged() override {
        return onRewardedAvailabilityChanged_.GetSink();
    }

  private:
    platform::Signal<bool> onRewardedAvailabilityChanged_;  // never raised: no video loads
    std::shared_ptr<IRatingProvider> rating_;
};

}  // namespace framework

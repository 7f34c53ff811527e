// Test support: a framework gateway whose ad and rating handles answer as a test
// scripts them and remember what they were asked.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/contracts/i_kesto_framework_gateway.h"
#include "platform/async/task_completion_source.h"
#include "platform/async/tasks.h"

namespace game::testing {

// Stands in for the framework gateway, so that code under test reaches scripted ad and rating
// providers through the usual interfaces. A test sets an answer on a provider, runs the code, then
// reads the recorded requests. Requests are recorded before the answer is chosen, so failing calls
// leave a trace too. The gateway holds both providers by concrete type for the test and shares the
// same objects through its services.
class FakeAdProvider final : public framework::IAdProvider {
  public:
    // Fails and Throws differ in where the error surfaces: Fails returns a task that carries the
    // exception, while Throws leaves the call itself before there is any task to await.
    enum class Answer { Shows, Refuses, Fails, Throws, Pending };
    Answer answer = Answer::Refuses;
    struct Request {
        // An owned copy, because the placement arrives as a string_view that may not outlive the
        // call.
        std::string placement;
        bool shouldCheckRating;
    };
    std::vector<Request> requests;
    // Calls answered with Pending take their task from this one source, so the test decides when
    // and how they finish by completing it.
    platform::TaskCompletionSource<bool> pending;

    // The event parameters are dropped here; ShowRewarded keeps its own.
    platform::Task<bool> ShowInterstitial(std::string_view placement, bool shouldCheckRating,
                                          const framework::EventParameters&) override {
        requests.push_back({std::string(placement), shouldCheckRating});
        switch (answer) {
            case Answer::Shows:
                return platform::Tasks::FromResult(true);
            case Answer::Refuses:
                return platform::Tasks::FromResult(false);
            case Answer::Fails:
                return platform::Tasks::FromException<bool>(
                    std::make_exception_ptr(std::runtime_error("mediation error 3")));
            case Answer::Throws:
                throw std::logic_error("ad unit missing");
            case Answer::Pending:
                // Leaves the switch for the return below, which hands out a task that is still
                // open until the test completes the source.
                break;
        }
        return pending.GetTask();
    }

    void OnApplicationPaused(bool) override {}
    bool WillShowAppOpen(AppOpenPlacement) override { return false; }
    bool CanShowAppOpen(AppOpenPlacement, std::string_view) override { return false; }
    platform::Task<bool> ShowAppOpen(AppOpenPlacement, std::string_view,
                                     const framework::EventParameters&) override {
        return platform::Tasks::FromResult(false);
    }
    void StopAutoRefresh() override {}
    // Counts starts only. StopAutoRefresh does not lower it, so it does not tell whether
    // refreshing is on.
    int autoRefreshStarts = 0;
    void StartAutoRefresh() override { ++autoRefreshStarts; }
    // Rewarded videos: whether one is ready, and how a show ends.
    enum class RewardedAnswer { Watched, Skipped, Fails, Throws, Pending };
    bool rewardedReady = false;
    // Checked before rewardedReady, so the readiness query throws even when a video is marked
    // ready.
    bool hasRewardedThrows = false;
    RewardedAnswer rewardedAnswer = RewardedAnswer::Watched;
    struct RewardedRequest {
        std::string placement;
        framework::EventParameters extras;
    };
    std::vector<RewardedRequest> rewardedRequests;
    platform::TaskCompletionSource<bool> pendingRewarded;

    // The placement is ignored: one flag answers for all placements.
    bool HasRewardedVideo(std::string_view) override {
        if (hasRewardedThrows)
            throw std::runtime_error("mediation not initialised");
        return rewardedReady;
    }
    // Does not consult rewardedReady, so a show follows rewardedAnswer even while HasRewardedVideo
    // says false. A caller that skips the readiness check shows up as an entry in
    // rewardedRequests.
    platform::Task<bool> ShowRewarded(std::string_view placement,
                                      const framework::EventParameters& extras) override {
        rewardedRequests.push_back({std::string(placement), extras});
        switch (rewardedAnswer) {
            case RewardedAnswer::Watched:
                return platform::Tasks::FromResult(true);
            case RewardedAnswer::Skipped:
                // A skipped video is a task that completes normally with false, not an error.
                return platform::Tasks::FromResult(false);
            case RewardedAnswer::Fails:
                return platform::Tasks::FromException<bool>(
                    std::make_exception_ptr(std::runtime_error("rewarded load error 2")));
            case RewardedAnswer::Throws:
                throw std::logic_error("rewarded unit missing");
            case RewardedAnswer::Pending:
                break;
        }
        // Reached for Pending only, since the other answers return or throw inside the switch.
        return pendingRewarded.GetTask();
    }
    platform::Sink<bool> OnRewardedAvailabilityChanged() override {
        return rewardedAvailabilityChanged_.GetSink();
    }
    // What the ad network would tell the listeners when a video loads or goes.
    void RaiseRewardedAvailability(bool has) { rewardedAvailabilityChanged_.Emit(has); }
    // Lets a test check that a listener has connected, or has let go again after its owner is
    // gone.
    bool HasAvailabilityListeners() const { return rewardedAvailabilityChanged_.HasConnections(); }
    platform::Signal<bool> rewardedAvailabilityChanged_;
};

class FakeRatingProvider final : public framework::IRatingProvider {
  public:
    // One entry per call holding the isPlayerHappy value, so the size gives the number of calls
    // and the order is kept.
    std::vector<bool> calls;
    bool throws = false;
    bool OnReadyToShowRating(bool isPlayerHappy) override {
        calls.push_back(isPlayerHappy);
        if (throws)
            throw std::runtime_error("store review unavailable");
        // A call that does not throw reports false, so code that needs a true answer cannot be
        // exercised with this provider.
        return false;
    }
};

class FakeFrameworkGateway final : public framework::IKestoFrameworkGateway {
  public:
    // Plain holders behind the getters. A provider that nobody assigns stays a null pointer, and
    // the getter returns it as such.
    class FakeServices final : public framework::IKestoFrameworkServices {
      public:
        std::shared_ptr<framework::ISessionProvider> session;
        std::shared_ptr<framework::IRatingProvider> rating;
        std::shared_ptr<framework::INotificationProvider> notification;
        std::shared_ptr<framework::IAdProvider> ad;
        std::shared_ptr<framework::IPrivacyProvider> privacy;
        std::shared_ptr<framework::IPlayerCommProvider> playerComm;
        std::shared_ptr<framework::ILiveOpsCalendarProvider> liveOpsCalendar;
        std::shared_ptr<framework::IStorageProvider> storage;
        std::shared_ptr<framework::IAssetsProvider> assets;
        std::shared_ptr<framework::IDeepLinkProvider> deepLink;
        std::shared_ptr<framework::IKestoAnalyticsProvider> kestoAnalytics;

        const std::shared_ptr<framework::ISessionProvider>& Session() const override {
            return session;
        }
        const std::shared_ptr<framework::IRatingProvider>& Rating() const override {
            return rating;
        }
        const std::shared_ptr<framework::INotificationProvider>& Notification() const override {
            return notification;
        }
        const std::shared_ptr<framework::IAdProvider>& Ad() const override { return ad; }
        const std::shared_ptr<framework::IPrivacyProvider>& Privacy() const override {
            return privacy;
        }
        const std::shared_ptr<framework::IPlayerCommProvider>& PlayerComm() const override {
            return playerComm;
        }
        const std::shared_ptr<framework::ILiveOpsCalendarProvider>& LiveOpsCalendar()
            const override {
            return liveOpsCalendar;
        }
        const std::shared_ptr<framework::IStorageProvider>& Storage() const override {
            return storage;
        }
        const std::shared_ptr<framework::IAssetsProvider>& Assets() const override {
            return assets;
        }
        const std::shared_ptr<framework::IDeepLinkProvider>& DeepLink() const override {
            return deepLink;
        }
        const std::shared_ptr<framework::IKestoAnalyticsProvider>& KestoAnalytics() const override {
            return kestoAnalytics;
        }
    };

    // The members below have default initialisers, so both providers exist before this body runs.
    // Only ad and rating are filled in; a test that needs another provider assigns it in services.
    FakeFrameworkGateway() {
        services.ad = ad;
        services.rating = rating;
    }

    // Shared with services.ad. Script this object in place: pointing the member at a new provider
    // later would leave services with the old one.
    std::shared_ptr<FakeAdProvider> ad = std::make_shared<FakeAdProvider>();
    std::shared_ptr<FakeRatingProvider> rating = std::make_shared<FakeRatingProvider>();
    FakeServices services;

    platform::Sink<bool> OnApplicationPause() override { return applicationPause_.GetSink(); }
    platform::Sink<bool> OnApplicationFocus() override { return applicationFocus_.GetSink(); }
    platform::Sink<> OnBeforeRestart() override { return beforeRestart_.GetSink(); }
    // The signals are public so that a test can emit them itself; nothing in the gateway raises
    // them.
    platform::Signal<bool> applicationPause_;
    platform::Signal<bool> applicationFocus_;
    platform::Signal<> beforeRestart_;
    bool IsReady() const override { return true; }
    const framework::IKestoFrameworkServices& Services() const override { return services; }
    // Does nothing, and in particular does not emit beforeRestart_.
    void Restart() override {}
};

}  // namespace game::testing

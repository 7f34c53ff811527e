// The start-up runner: counts the session, prepares product analytics, starts the
// remote-config records, then runs the loading steps one after another, publishing the
// progress and the current step's label. A failed step is logged, reported and retried
// in the background (5 s, then every 10 s) while the start-up goes on; only the run's
// own cancellation (OnDispose) ends it early.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/config/i_kesto_initializable.h"
#include "framework/contracts/i_kesto_analytics_provider.h"
#include "framework/contracts/i_kesto_framework_initializer.h"
#include "framework/contracts/i_product_analytics_preparer.h"
#include "framework/logging/i_debug_adapter.h"
#include "framework/startup/i_loading_step_provider.h"
#include "framework/startup/loading_step.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/di/deps.h"
#include "platform/reactive/reactive_property.h"

namespace framework {

class ExpBackoff;
class KestoFrameworkSettings;

class KestoFrameworkInitializer final
    : public IKestoFrameworkInitializer,
      public std::enable_shared_from_this<KestoFrameworkInitializer> {
  public:
    static constexpr std::string_view TAG = "KestoFrameworkInitializer";
    // The report id of the config records' start, sent (as failed) when one of them fails.
    static constexpr std::string_view kConfigInitName = "config_init";
    // The waits before each background retry of a failed step; the last one repeats.
    static const std::vector<float>& RetryDelays();

    using Dependencies =
        platform::Deps<ILoadingStepProvider, IDebugAdapter, IKestoAnalyticsProvider,
                       KestoFrameworkSettings, platform::All<IKestoInitializable>,
                       platform::Optional<IProductAnalyticsPreparer>>;
    using Interfaces = platform::TypeList<IKestoFrameworkInitializer>;

    KestoFrameworkInitializer(
        std::shared_ptr<ILoadingStepProvider> loadingStepProvider,
        std::shared_ptr<IDebugAdapter> debugAdapter,
        std::shared_ptr<IKestoAnalyticsProvider> kestoAnalytics,
        std::shared_ptr<KestoFrameworkSettings> kestoFrameworkSettings,
        std::vector<std::shared_ptr<IKestoInitializable>> kestoInitializables,
        std::shared_ptr<IProductAnalyticsPreparer> productAnalytics = nullptr);

    bool IsReady() const override { return isReady_; }
    const platform::IReadOnlyReactiveProperty<float>& Progress() const override {
        return progress_;
    }
    std::string CurrentLoadingStepScreenName() const override;
    // Must be held by a std::shared_ptr (the container makes it so): the run keeps the
    // initializer alive until it ends.
    platform::Task<void> Init() override;
    void OnDispose() override;

    // The background retries started by the current run (finished ones included).
    std::size_t RetryCount() const { return retries_.size(); }

  private:
    static platform::Task<void> Run(std::shared_ptr<KestoFrameworkInitializer> self,
                                    platform::CancellationToken token);
    void InitConfigRecords();
    std::vector<LoadingStep> GetSteps();
    void Report(std::string_view name, int status);
    void StartRetry(const LoadingStep& step, platform::CancellationToken token);

    LoadingStep currentStep_;
    std::shared_ptr<ILoadingStepProvider> loadingStepProvider_;
    std::shared_ptr<IDebugAdapter> debugAdapter_;
    std::shared_ptr<IKestoAnalyticsProvider> kestoAnalytics_;
    std::shared_ptr<KestoFrameworkSettings> kestoFrameworkSettings_;
    std::vector<std::shared_ptr<IKestoInitializable>> kestoInitializables_;
    std::shared_ptr<IProductAnalyticsPreparer> productAnalytics_;
    platform::ReactiveProperty<float> progress_{0.0f};
    std::optional<platform::CancellationTokenSource> cts_;
    std::vector<std::shared_ptr<ExpBackoff>> retries_;
    bool isReady_ = false;
};

}  // namespace framework

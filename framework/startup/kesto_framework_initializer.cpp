/*
 * Turns a provider's list of loading steps into one start-up run. Init does its own work
 * synchronously, ending with the config records, then hands a shared pointer and a cancellation
 * token to the coroutine Run, which awaits the steps in order and reports their results as status
 * numbers. A failed step goes to StartRetry, whose background loop nobody awaits. The token source
 * cts_ links these parts: cancelling it stops the awaited step and the retries alike. Once a run
 * has completed, Init is refused until OnDispose is called.
 */
#include "framework/startup/kesto_framework_initializer.h"

#include <exception>
#include <stdexcept>
#include <typeinfo>

#include <fmt/format.h>

#include "framework/config/kesto_framework_settings.h"
#include "framework/startup/kesto_framework_data.h"
#include "framework/util/exp_backoff.h"
#include "platform/async/task_exceptions.h"
#include "platform/async/tasks.h"
#include "platform/core/saturating.h"
#include "platform/di/container.h"

namespace framework {
namespace {

// The numbers themselves reach the analytics, because Report takes a plain int. Renumbering
// changes what is sent.
enum class Status { Started = 0, Done = 1, Failed = 2 };

// Needs a non-null failure, as rethrowing is the way to learn its type. A disposed object counts
// as cancellation because Init and OnDispose dispose the token source right after cancelling it.
bool IsCancellationOrDisposed(const std::exception_ptr& failure) {
    if (platform::IsCancellation(failure))
        return true;
    try {
        std::rethrow_exception(failure);
    } catch (const platform::ObjectDisposedException&) {
        return true;
    } catch (...) {
        return false;
    }
}

// A step's action may throw before it returns its task; both count as the step failing.
platform::Task<void> InvokeAction(const LoadingStep::StepAction& action) {
    // A missing action becomes a failed task, so the step is logged, reported and retried like any
    // other; each retry attempt then fails with the same error.
    if (!action)
        return platform::Tasks::FromException(
            std::make_exception_ptr(std::logic_error("the loading step has no action")));
    try {
        return action();
    } catch (...) {
        return platform::Tasks::FromException(std::current_exception());
    }
}

// One retry of a failed step. A cancellation that is not the start-up's own (a step's
// time-out) is a failure like any other, so the retry loop tries again instead of ending.
platform::Task<void> RetryAttempt(LoadingStep::StepAction action,
                                  platform::CancellationToken token) {
    std::exception_ptr failure;
    try {
        platform::Task<void> attempt = InvokeAction(action);
        co_await attempt;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // With the start-up token cancelled, the failure passes through unchanged, and so does an
    // ordinary error at any time. What remains is a step's own cancellation: a time-out leaves
    // here as a runtime_error starting "the step cancelled itself".
    if (token.IsCancellationRequested() || !IsCancellationOrDisposed(failure))
        std::rethrow_exception(failure);
    throw std::runtime_error("the step cancelled itself: " + platform::DescribeFailure(failure));
}

// Takes the pointer by value so that the coroutine frame keeps the retry object alive even after
// retries_ has been cleared.
platform::Task<void> RunRetry(std::shared_ptr<ExpBackoff> retry) {
    try {
        platform::Task<void> rounds = retry->RestartRecursive();
        co_await rounds;
    } catch (const platform::OperationCanceledException&) {
        // The start-up was cancelled: the retry ends with it.
    }
}

}  // namespace

const std::vector<float>& KestoFrameworkInitializer::RetryDelays() {
    // The waits add up: when each attempt fails at once, the retries fall about 5, 15 and 25 s
    // after the first failure.
    static const std::vector<float> delays{5, 10};
    return delays;
}

// productAnalytics may be null and kestoInitializables may hold null entries, which are skipped.
// The step provider, debug adapter and analytics are used without a null check, so they must be
// set.
KestoFrameworkInitializer::KestoFrameworkInitializer(
    std::shared_ptr<ILoadingStepProvider> loadingStepProvider,
    std::shared_ptr<IDebugAdapter> debugAdapter,
    std::shared_ptr<IKestoAnalyticsProvider> kestoAnalytics,
    std::shared_ptr<KestoFrameworkSettings> kestoFrameworkSettings,
    std::vector<std::shared_ptr<IKestoInitializable>> kestoInitializables,
    std::shared_ptr<IProductAnalyticsPreparer> productAnalytics)
    : loadingStepProvider_(std::move(loadingStepProvider)),
      debugAdapter_(std::move(debugAdapter)),
      kestoAnalytics_(std::move(kestoAnalytics)),
      kestoFrameworkSettings_(std::move(kestoFrameworkSettings)),
      kestoInitializables_(std::move(kestoInitializables)),
      productAnalytics_(std::move(productAnalytics)) {}

std::string KestoFrameworkInitializer::CurrentLoadingStepScreenName() const {
    // True until a run has stored its first step. OnDispose does not reset currentStep_, so the
    // last label stays after a run ends.
    if (currentStep_.Name.empty() && currentStep_.LoadingScreenName.empty() && !currentStep_.Action)
        return "Nothing";
    return currentStep_.LoadingScreenName;
}

platform::Task<void> KestoFrameworkInitializer::Init() {
    if (isReady_) {
        debugAdapter_->LogError(TAG, "KestoFrameworkInitializer already initialized");
        return platform::Tasks::CompletedTask();
    }
    // Counted before any step runs, so a cancelled run counts too. The sum stops at the largest
    // int instead of wrapping.
    KestoFrameworkData::SetSessionCount(
        platform::SaturatingAdd(KestoFrameworkData::SessionCount(), 1));
    if (productAnalytics_ && kestoFrameworkSettings_) {
        try {
            productAnalytics_->PrepareProductAnalytics(*kestoFrameworkSettings_);
        } catch (...) {
            debugAdapter_->LogError(TAG, "Error in preparing product analytics: " +
                                             platform::DescribeFailure(std::current_exception()));
        }
    }

    // A run still going (Init without OnDispose) must not race the new one.
    if (cts_ && !cts_->IsDisposed()) {
        cts_->Cancel();
        cts_->Dispose();
    }
    retries_.clear();
    cts_.emplace();
    platform::CancellationToken token = cts_->Token();

    // Must come before Run, which may execute the first step's action before it returns; the steps
    // thus find the records already started.
    InitConfigRecords();
    return Run(shared_from_this(), token);
}

void KestoFrameworkInitializer::InitConfigRecords() {
    // A record that cannot start keeps its coded values; the loading screen must not wait
    // on it. The failure is reported as a failed start-up step.
    bool failed = false;
    for (auto& record : kestoInitializables_) {
        if (!record)
            continue;
        // Through this reference typeid yields the concrete class, so the log names the record
        // that failed.
        IKestoInitializable& target = *record;
        try {
            target.Init();
        } catch (...) {
            failed = true;
            debugAdapter_->LogError(
                TAG, fmt::format("Error in config record init: {}\n{}",
                                 platform::detail::TypeName(typeid(target)),
                                 platform::DescribeFailure(std::current_exception())));
        }
    }
    // One report covers the whole loop: two failing records give two log lines but a single
    // config_init with status 2.
    if (failed)
        Report(kConfigInitName, static_cast<int>(Status::Failed));
}

std::vector<LoadingStep> KestoFrameworkInitializer::GetSteps() {
    try {
        return loadingStepProvider_->Get();
    } catch (...) {
        debugAdapter_->LogError(TAG, "Error in getting the loading steps: " +
                                         platform::DescribeFailure(std::current_exception()));
        // Run treats an empty list as nothing to do, so a failing provider still leads to progress
        // 1 and a ready initializer.
        return {};
    }
}

void KestoFrameworkInitializer::Report(std::string_view name, int status) {
    // A report that cannot be sent must not end the start-up.
    try {
        kestoAnalytics_->TrackLogProgress(name, status);
    } catch (...) {
        debugAdapter_->LogError(
            TAG, fmt::format("Error in reporting loading step {} ({}): {}", name, status,
                             platform::DescribeFailure(std::current_exception())));
    }
}

platform::Task<void> KestoFrameworkInitializer::Run(std::shared_ptr<KestoFrameworkInitializer> self,
                                                    platform::CancellationToken token) {
    std::vector<LoadingStep> steps = self->GetSteps();
    if (steps.empty()) {
        self->debugAdapter_->Log(TAG, "No loading steps found");
        self->progress_.SetValue(1.0f);
    } else {
        self->currentStep_ = steps[0];
        self->progress_.SetValue(0.0f);
        const std::size_t count = steps.size();
        for (std::size_t i = 0; i < count; ++i) {
            token.ThrowIfCancellationRequested();
            // A copy, because currentStep_ may be replaced by a newer run while this one is
            // suspended in the await below.
            LoadingStep step = self->currentStep_;
            self->debugAdapter_->Log(TAG, "Loading Step: " + step.Name);
            self->Report(step.Name, static_cast<int>(Status::Started));

            std::exception_ptr failure;
            try {
                platform::Task<void> run = InvokeAction(step.Action);
                // Lets the wait end on cancellation even when the action ignores the token.
                platform::Task<void> bounded = run.AttachExternalCancellation(token);
                co_await bounded;
            } catch (...) {
                failure = std::current_exception();
            }

            if (token.IsCancellationRequested()) {
                // Only the start-up's own cancellation ends the run.
                if (failure && IsCancellationOrDisposed(failure))
                    std::rethrow_exception(failure);
                // The step succeeded or failed with an ordinary error while the run was being
                // cancelled. The run still ends as cancelled, with no closing report, no Save and
                // no ready flag.
                throw platform::OperationCanceledException();
            }
            if (!failure) {
                self->Report(step.Name, static_cast<int>(Status::Done));
            } else {
                self->StartRetry(step, token);
                self->debugAdapter_->LogError(
                    TAG, fmt::format("Error in loading step: {}\n{}", step.Name,
                                     platform::DescribeFailure(failure)));
                self->Report(step.Name, static_cast<int>(Status::Failed));
            }
            // Set before the progress is published, so a subscriber that reads the label in its
            // callback sees the step about to run.
            if (i + 1 < count)
                self->currentStep_ = steps[i + 1];
            // Failed steps count as well: three steps give 1/3, 2/3 and 1 whatever their outcome.
            self->progress_.SetValue(static_cast<float>(i + 1) / static_cast<float>(count));
        }
    }
    // Reached by completed runs alone, so a cancelled start-up leaves the new-user flag as it was.
    KestoFrameworkData::Save();
    self->isReady_ = true;
    self->debugAdapter_->Log(TAG, "KestoFrameworkInitializer is initialized");
}

void KestoFrameworkInitializer::StartRetry(const LoadingStep& step,
                                           platform::CancellationToken token) {
    auto retry = std::make_shared<ExpBackoff>();
    // The lambda owns this copy; step is a reference into Run's frame, which can be gone when a
    // retry fires.
    LoadingStep::StepAction action = step.Action;
    retry->Init([action, token] { return RetryAttempt(action, token); }, RetryDelays(), token,
                step.Name);
    retries_.push_back(retry);
    RunRetry(retry).Forget();
}

// Clearing isReady_ allows a later Init. A second call finds cts_ empty and has nothing left to
// cancel.
void KestoFrameworkInitializer::OnDispose() {
    isReady_ = false;
    if (cts_) {
        if (!cts_->IsDisposed()) {
            cts_->Cancel();
            cts_->Dispose();
        }
        cts_.reset();
    }
    retries_.clear();
}

}  // namespace framework

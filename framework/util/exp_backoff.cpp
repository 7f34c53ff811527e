/*
 * Runs a callback after a delay from a table, moving one entry further with each attempt and
 * staying on the last. Restart makes one attempt and swallows its failure; RestartRecursive
 * repeats until the action succeeds or is cancelled. Both coroutines share ownership of State, so
 * a waiting run can outlive the ExpBackoff object, and the destructor, Stop and Reset reach it
 * through the cancellation source there. Init comes first, and after Stop a Reset is needed before
 * waits can complete again.
 */
#include "framework/util/exp_backoff.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/logging/kesto_log.h"
#include "platform/async/task_exceptions.h"
#include "platform/async/tasks.h"

namespace framework {

struct ExpBackoff::State {
    std::vector<float> delays = DefaultDelays();
    std::function<void()> callback;
    std::function<platform::Task<void>()> asyncCallback;
    std::string callbackName;
    int attemptCount = 0;
    bool asyncModeEnabled = false;
    platform::CancellationTokenSource cts;
    // Kept so that Reset can link its new source to the caller's token again.
    platform::CancellationToken outsideToken;
    std::string name;

    void Log(std::string_view message) const {
        KestoLog::Log(TAG, fmt::format("{} :: Name= {} Attempt= {}", message,
                                       name.empty() ? callbackName : name, attemptCount));
    }
    // Needs attemptCount to be a valid index; Advance and SetDelays keep it below the table size,
    // which is never zero.
    float CurrentDelay() const { return delays[static_cast<std::size_t>(attemptCount)]; }
    void Advance() {
        // With the default seven entries the index stops at 6, so later attempts keep waiting 60
        // seconds.
        attemptCount = std::min(attemptCount + 1, static_cast<int>(delays.size()) - 1);
    }
    void SetDelays(std::optional<std::vector<float>> table) {
        if (table && table->empty())
            KestoLog::LogW(TAG, "An empty delay table was given; the default table is used.");
        delays = table && !table->empty() ? std::move(*table) : DefaultDelays();
        // A shorter table may end before the current attempt: index 5 with three entries becomes
        // 2.
        attemptCount = std::min(attemptCount, static_cast<int>(delays.size()) - 1);
    }
};

namespace {

// Runs the callback of the mode chosen by the last Init. A missing callback throws, which the
// callers treat like a failed action. The attach token applies to the asynchronous mode only.
platform::Task<void> RunAction(std::shared_ptr<ExpBackoff::State> s,
                               platform::CancellationToken attach) {
    if (!s->asyncModeEnabled) {
        if (!s->callback)
            throw std::bad_function_call();
        s->callback();
        co_return;
    }
    if (!s->asyncCallback)
        throw std::bad_function_call();
    platform::Task<void> action = s->asyncCallback();
    // asyncCallback takes no token, so cancellation is tied to the await of its task instead.
    if (attach.CanBeCanceled()) {
        platform::Task<void> attached = action.AttachExternalCancellation(attach);
        co_await attached;
    } else {
        co_await action;
    }
}

platform::Task<void> RunRestart(std::shared_ptr<ExpBackoff::State> s) {
    s->Log("CallBack Started.");
    try {
        float delay = s->CurrentDelay();
        co_await platform::Tasks::Delay(delay, s->cts.Token());
        s->Log(fmt::format("CallBack Invoked After {} Seconds.", delay));
        // The empty token means that cancelling stops the wait above, not an action that is
        // already running.
        platform::Task<void> run = RunAction(s, {});
        co_await run;
    } catch (...) {
        // A cancelled delay ends up here too, so Restart's task does not report cancellation to
        // its caller.
        s->Log("CallBack Failed.");
    }
    s->Advance();
}

platform::Task<void> RunRestartRecursive(std::shared_ptr<ExpBackoff::State> s) {
    // Each round is one pass of the loop, not a nested task.
    while (true) {
        s->Log("CallBack Started.");
        bool canceled = false;
        try {
            // Read anew each round because Reset replaces the source; the same token covers this
            // round's wait and action.
            platform::CancellationToken token = s->cts.Token();
            float delay = s->CurrentDelay();
            co_await platform::Tasks::Delay(delay, token);
            // Advances before the action runs, so a failure leads straight to the next, longer
            // delay: 1, then 2, then 5 seconds.
            s->Advance();
            s->Log(fmt::format("CallBack Invoked After {} Seconds.", delay));
            platform::Task<void> run = RunAction(s, token);
            co_await run;
            co_return;
        } catch (const platform::OperationCanceledException&) {
            // An action that itself throws OperationCanceledException also ends the loop, unlike
            // other failures, which are retried.
            canceled = true;
        } catch (...) {
            s->Log("CallBack Failed.");
        }
        if (canceled) {
            s->Log("Operation canceled.");
            throw platform::OperationCanceledException();
        }
    }
}

}  // namespace

const std::vector<float>& ExpBackoff::DefaultDelays() {
    static const std::vector<float> delays{1, 2, 5, 10, 25, 45, 60};
    return delays;
}

ExpBackoff::ExpBackoff() : state_(std::make_shared<State>()) {}

ExpBackoff::~ExpBackoff() {
    // A waiting attempt must not run an action whose owner is going away.
    if (!state_->cts.IsCancellationRequested())
        state_->cts.Cancel();
}

void ExpBackoff::Init(std::function<void()> callback, std::optional<std::vector<float>> delays,
                      std::string callbackName) {
    state_->SetDelays(std::move(delays));
    state_->callback = std::move(callback);
    state_->callbackName = std::move(callbackName);
    state_->asyncModeEnabled = false;
}

void ExpBackoff::Init(std::function<platform::Task<void>()> asyncCallback,
                      std::optional<std::vector<float>> delays, platform::CancellationToken token,
                      std::string name) {
    // A non-empty name takes the place of callbackName in the log lines.
    state_->name = std::move(name);
    if (token.CanBeCanceled()) {
        state_->outsideToken = token;
        // Linking to the current token lets either Stop or the caller's token cancel the run.
        state_->cts =
            platform::CancellationTokenSource::CreateLinkedTokenSource(state_->cts.Token(), token);
    }
    state_->SetDelays(std::move(delays));
    state_->asyncCallback = std::move(asyncCallback);
    state_->asyncModeEnabled = true;
}

platform::Task<void> ExpBackoff::Restart() {
    return RunRestart(state_);
}

platform::Task<void> ExpBackoff::RestartRecursive() {
    return RunRestartRecursive(state_);
}

// The source stays cancelled afterwards, so later attempts are cancelled in their delay until
// Reset.
void ExpBackoff::Stop() {
    state_->Log("CallBack Stopped.");
    state_->attemptCount = 0;
    if (!state_->cts.IsCancellationRequested())
        state_->cts.Cancel();
}

void ExpBackoff::Reset() {
    state_->Log("CallBack Reset.");
    state_->attemptCount = 0;
    // Waiting runs hold tokens of the old source; replacing it without cancelling would leave them
    // out of reach of Stop.
    if (!state_->cts.IsCancellationRequested())
        state_->cts.Cancel();
    state_->cts = platform::CancellationTokenSource();
    if (state_->outsideToken.CanBeCanceled())
        state_->cts = platform::CancellationTokenSource::CreateLinkedTokenSource(
            state_->cts.Token(), state_->outsideToken);
}

int ExpBackoff::AttemptCount() const {
    return state_->attemptCount;
}
const std::vector<float>& ExpBackoff::Delays() const {
    return state_->delays;
}
bool ExpBackoff::IsStopped() const {
    return state_->cts.IsCancellationRequested();
}

}  // namespace framework

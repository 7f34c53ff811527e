// Re-runs an action after growing delays from a table of seconds of scaled game time
// (default 1, 2, 5, 10, 25, 45, 60; the last one repeats). Restart makes one delayed
// attempt; RestartRecursive repeats until the action succeeds or is cancelled; Stop
// cancels the instance for good; Reset makes a stopped instance usable again.
//
// The running attempts share the instance's state, so destroying the instance while an
// attempt waits is safe: the wait is cancelled and the action is not run.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/cancellation_token.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/async/task.h"

namespace framework {

class ExpBackoff {
  public:
    static constexpr std::string_view TAG = "ExponentialBackoff";
    static const std::vector<float>& DefaultDelays();

    ExpBackoff();
    ~ExpBackoff();
    ExpBackoff(const ExpBackoff&) = delete;
    ExpBackoff& operator=(const ExpBackoff&) = delete;

    // The plain action; callbackName stands in the log lines for the method behind it.
    // No table (or an empty one) gives the default table.
    void Init(std::function<void()> callback,
              std::optional<std::vector<float>> delays = std::nullopt,
              std::string callbackName = {});
    // The awaitable action, cancelled with this instance or with the outside token.
    void Init(std::function<platform::Task<void>()> asyncCallback,
              std::optional<std::vector<float>> delays, platform::CancellationToken token,
              std::string name);

    // Waits the current delay and runs the action once; never fails. The attempt count
    // advances whatever the outcome.
    platform::Task<void> Restart();
    // Waits and runs until the action succeeds; ends with OperationCanceledException when
    // the instance is stopped or the outside token is cancelled. Written as a loop, so an
    // endless run of failures grows neither the stack nor a chain of tasks.
    platform::Task<void> RestartRecursive();
    // Back to the first delay and cancelled for good: later attempts end at their wait.
    void Stop();
    // Back to the first delay, any waiting attempt cancelled, and usable again (still tied
    // to the outside token given to Init). A retry loop that succeeded calls this rather
    // than Stop so that the next failure can be retried.
    void Reset();

    int AttemptCount() const;
    const std::vector<float>& Delays() const;
    bool IsStopped() const;

    struct State;

  private:
    std::shared_ptr<State> state_;
};

}  // namespace framework

/*
 * Builds the values behind the awaitable waits and joins several tasks into one. The wait
 * functions fill in a WaitRequest and wrap it in a WaitAwaiter, with a predicate where there is
 * one; nothing reaches the scheduler until that awaiter is awaited. The combinators reduce their
 * tasks to shared states and register a callback on the running ones, and these callbacks settle
 * one output state through TrySucceed or TryFail. A null state counts as a task that has already
 * ended well.
 */
#include "platform/async/tasks.h"

#include <algorithm>

namespace platform {
namespace {

WaitRequest FramesRequest(int frames, CancellationToken token) {
    WaitRequest s;
    s.kind = WaitRequest::Kind::Frames;
    s.frames = frames;
    s.token = std::move(token);
    return s;
}

WaitRequest TimeRequest(double seconds, DelayType type, CancellationToken token) {
    WaitRequest s;
    s.kind = WaitRequest::Kind::Time;
    s.seconds = seconds;
    s.timeType = type;
    s.token = std::move(token);
    return s;
}

// The wait ends once the predicate's result differs from whileMode: false waits for a true result,
// true waits for a false one.
WaitRequest PredicateRequest(bool whileMode, CancellationToken token) {
    WaitRequest s;
    s.kind = WaitRequest::Kind::Predicate;
    s.whileMode = whileMode;
    s.token = std::move(token);
    return s;
}

// Adds a limit to a finished request and leaves its kind, mode and token alone, so WaitUntil and
// WaitWhile can share it.
WaitRequest WithTimeout(WaitRequest s, double seconds, DelayType type) {
    s.hasTimeout = true;
    s.timeoutSeconds = seconds;
    s.timeoutType = type;
    return s;
}

}  // namespace

WaitAwaiter Tasks::NextFrame(CancellationToken token) {
    return WaitAwaiter(FramesRequest(1, std::move(token)));
}

WaitAwaiter Tasks::DelayFrame(int frames, CancellationToken token) {
    // A negative count becomes 0, so the request never carries one below zero.
    return WaitAwaiter(FramesRequest(std::max(frames, 0), std::move(token)));
}

WaitAwaiter Tasks::Delay(double seconds, CancellationToken token) {
    return WaitAwaiter(TimeRequest(seconds, DelayType::Scaled, std::move(token)));
}

WaitAwaiter Tasks::Delay(double seconds, DelayType type, CancellationToken token) {
    return WaitAwaiter(TimeRequest(seconds, type, std::move(token)));
}

WaitAwaiter Tasks::DelayUnscaled(double seconds, CancellationToken token) {
    return WaitAwaiter(TimeRequest(seconds, DelayType::Unscaled, std::move(token)));
}

WaitAwaiter Tasks::DelayMilliseconds(std::int64_t milliseconds, DelayType type,
                                     CancellationToken token) {
    // Divides as double to keep the fraction: 250 ms gives 0.25 s, where integer division would
    // give 0.
    return WaitAwaiter(
        TimeRequest(static_cast<double>(milliseconds) / 1000.0, type, std::move(token)));
}

WaitAwaiter Tasks::WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    return WaitAwaiter(PredicateRequest(false, std::move(token)), std::move(predicate));
}

WaitAwaiter Tasks::WaitUntil(std::function<bool()> predicate, double timeoutSeconds,
                             CancellationToken token, DelayType timeoutType) {
    return WaitAwaiter(
        WithTimeout(PredicateRequest(false, std::move(token)), timeoutSeconds, timeoutType),
        std::move(predicate));
}

WaitAwaiter Tasks::WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    return WaitAwaiter(PredicateRequest(true, std::move(token)), std::move(predicate));
}

WaitAwaiter Tasks::WaitWhile(std::function<bool()> predicate, double timeoutSeconds,
                             CancellationToken token, DelayType timeoutType) {
    return WaitAwaiter(
        WithTimeout(PredicateRequest(true, std::move(token)), timeoutSeconds, timeoutType),
        std::move(predicate));
}

WaitAwaiter Tasks::WaitForOperation(std::shared_ptr<AsyncOperation> operation,
                                    CancellationToken token) {
    // The lambda shares ownership of the operation, which keeps it alive while isDone is polled.
    // For a null operation the predicate holds at the first check, so the await does not suspend.
    return WaitUntil([op = std::move(operation)] { return !op || op->isDone; }, std::move(token));
}

EndOfFrameAwaiter Tasks::EndOfFrame(CancellationToken token) {
    return EndOfFrameAwaiter(std::move(token));
}

CancellationToken Tasks::TokenOnDestroy(const Object* owner) {
    return Scheduler::Current().TokenOnDestroy(owner);
}

Task<void> Tasks::WhenAll(std::vector<Task<void>> tasks) {
    std::vector<std::shared_ptr<detail::TaskStateBase>> states;
    states.reserve(tasks.size());
    for (auto& t : tasks)
        states.push_back(t.State());
    return WhenAllStates(std::move(states));
}

Task<void> Tasks::WhenAllStates(std::vector<std::shared_ptr<detail::TaskStateBase>> states) {
    auto out = std::make_shared<detail::TaskState<void>>();
    struct Gather {
        std::size_t remaining;
        std::vector<std::exception_ptr> failures;
    };
    // The gathering side holds no task: a task that never ends then frees everything.
    auto g = std::make_shared<Gather>();
    // Starts at the full count, before the first callback is registered. Even a callback that ran
    // inside OnCompleted could not bring it to zero while later states are still unvisited.
    g->remaining = states.size();
    g->failures.resize(states.size());
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (!states[i]) {
            --g->remaining;
            continue;
        }
        // The callback captures a raw pointer: a shared one, held by the very state it points to,
        // would be a cycle that keeps the state alive.
        detail::TaskStateBase* raw = states[i].get();
        raw->OnCompleted([g, out, raw, i] {
            g->failures[i] = raw->failure;
            // A failure does not end the join early. Each callback records its own slot and counts
            // down, and the one that reaches zero settles the output.
            if (--g->remaining > 0)
                return;
            // Scans by position, not by time of ending: if task 2 fails first and task 0 later,
            // the failure of task 0 is passed on.
            for (auto& f : g->failures)
                if (f) {
                    out->TryFail(f);
                    return;
                }
            out->TrySucceed();
        });
    }
    // An empty list, or one with only null states, registers no callback, so its output is settled
    // here.
    if (g->remaining == 0 && !out->IsDone())
        out->TrySucceed();
    return Task<void>(out);
}

Task<std::size_t> Tasks::WhenAny(std::vector<Task<void>> tasks) {
    std::vector<std::shared_ptr<detail::TaskStateBase>> states;
    states.reserve(tasks.size());
    for (auto& t : tasks)
        states.push_back(t.State());
    return WhenAnyStates(std::move(states));
}

Task<std::size_t> Tasks::WhenAnyStates(std::vector<std::shared_ptr<detail::TaskStateBase>> states) {
    auto out = std::make_shared<detail::TaskState<std::size_t>>();
    if (states.empty()) {
        out->TryFail(
            std::make_exception_ptr(std::invalid_argument("WhenAny needs at least one task")));
        return Task<std::size_t>(out);
    }
    // The callbacks hold the output weakly, so a task that runs on for long does not keep a result
    // alive that nobody waits for.
    std::weak_ptr<detail::TaskState<std::size_t>> weakOut = out;
    // Once the output is settled the loop stops, and the remaining tasks get no callback.
    for (std::size_t i = 0; i < states.size() && !out->IsDone(); ++i) {
        if (!states[i]) {
            // For a running task, a null one and another running one, the result is 1.
            out->TrySucceed(i);
            break;
        }
        detail::TaskStateBase* raw = states[i].get();
        raw->OnCompleted([weakOut, raw, i] {
            auto o = weakOut.lock();
            // Tasks that end later find the output settled or gone and leave it as it is.
            if (!o || o->IsDone())
                return;
            if (raw->failure)
                o->TryFail(raw->failure);
            else
                o->TrySucceed(i);
        });
    }
    return Task<std::size_t>(out);
}

}  // namespace platform

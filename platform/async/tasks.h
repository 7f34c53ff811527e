// The waits and combinators of asynchronous code on the frame loop. Every wait is
// checked once a frame in the scheduler tick and ends with OperationCanceledException
// when its token is cancelled.
//
//   co_await Tasks::NextFrame();                 // the next frame's tick
//   co_await Tasks::DelayFrame(3);               // three frames on
//   co_await Tasks::Delay(1.5, token);           // scaled seconds: stalls at time scale 0
//   co_await Tasks::DelayUnscaled(1.5);          // unscaled seconds
//   co_await Tasks::DelayMilliseconds(200);      // scaled milliseconds
//   auto ready = Tasks::WaitUntil([&] { return done; }, 5.0);  // TimeoutException after 5 s
//   co_await ready;
//   auto both = Tasks::WhenAll(a, b);  co_await both;   // WhenAny: the index of the first
//   auto capped = task.Timeout(8.0);   co_await capped;  // or AttachExternalCancellation(token)
//   co_await Tasks::EndOfFrame();      SomeAsync().Forget();
//
// GCC 12 may destroy a temporary of an awaited expression a second time when the
// waiting coroutine is destroyed while it waits (a routine whose host goes away). Keep
// owning values (shared pointers, strings, heap-held callables) out of the awaited
// expression: build the awaiter in its own statement and await that.
//
//   WaitAwaiter ready = Tasks::WaitUntil([owner] { return owner->IsReady(); });
//   co_await ready;
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/async/cancellation_token_source.h"
#include "platform/async/task.h"
#include "platform/async/task_completion_source.h"
#include "platform/async/wait_awaiter.h"
#include "platform/core/async_operation.h"

namespace platform {

class Object;

class Tasks {
  public:
    static WaitAwaiter NextFrame(CancellationToken token = {});
    // Zero or fewer frames: the next scheduler tick.
    static WaitAwaiter DelayFrame(int frames, CancellationToken token = {});
    // Zero or fewer seconds: the next scheduler tick.
    static WaitAwaiter Delay(double seconds, CancellationToken token = {});
    static WaitAwaiter Delay(double seconds, DelayType type, CancellationToken token = {});
    static WaitAwaiter DelayUnscaled(double seconds, CancellationToken token = {});
    static WaitAwaiter DelayMilliseconds(std::int64_t milliseconds,
                                         DelayType type = DelayType::Scaled,
                                         CancellationToken token = {});
    // Ends at once when the predicate already holds, else at the first tick it does.
    static WaitAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token = {});
    static WaitAwaiter WaitUntil(std::function<bool()> predicate, double timeoutSeconds,
                                 CancellationToken token = {},
                                 DelayType timeoutType = DelayType::Scaled);
    static WaitAwaiter WaitWhile(std::function<bool()> predicate, CancellationToken token = {});
    static WaitAwaiter WaitWhile(std::function<bool()> predicate, double timeoutSeconds,
                                 CancellationToken token = {},
                                 DelayType timeoutType = DelayType::Scaled);
    // Until a scene load or unload is done (an empty operation is done).
    static WaitAwaiter WaitForOperation(std::shared_ptr<AsyncOperation> operation,
                                        CancellationToken token = {});
    // After destruction and scene loads, at the end of this frame.
    static EndOfFrameAwaiter EndOfFrame(CancellationToken token = {});

    // A token cancelled when the object is destroyed (already cancelled for a dead one).
    static CancellationToken TokenOnDestroy(const Object* owner);

    static Task<void> CompletedTask() { return Task<void>(); }
    template <class T>
    static Task<T> FromResult(T value) {
        auto s = std::make_shared<detail::TaskState<T>>();
        s->TrySucceed(std::move(value));
        return Task<T>(s);
    }
    template <class T = void>
    static Task<T> FromException(std::exception_ptr failure) {
        auto s = std::make_shared<detail::TaskState<T>>();
        s->TryFail(std::move(failure));
        return Task<T>(s);
    }
    template <class T = void>
    static Task<T> FromCanceled() {
        return FromException<T>(std::make_exception_ptr(OperationCanceledException()));
    }

    // Any awaitable (a wait, a routine handle) as a task, to combine or forget.
    template <class A>
    static Task<void> ToTask(A awaitable) {
        co_await std::move(awaitable);
    }

    // Ends when every task has ended; then fails with the failure of the first task, in
    // the order given, that failed. An empty list is complete at once.
    static Task<void> WhenAll(std::vector<Task<void>> tasks);
    template <class T>
    static Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks);
    template <class... Ts>
    static Task<void> WhenAll(const Task<Ts>&... tasks) {
        return WhenAllStates({tasks.State()...});
    }

    // The index of the first task to end; fails when that task failed. The others keep
    // running. An empty list fails with std::invalid_argument.
    static Task<std::size_t> WhenAny(std::vector<Task<void>> tasks);
    template <class T>
    static Task<std::size_t> WhenAny(const std::vector<Task<T>>& tasks) {
        std::vector<std::shared_ptr<detail::TaskStateBase>> states;
        for (auto& t : tasks)
            states.push_back(t.State());
        return WhenAnyStates(std::move(states));
    }
    template <class... Ts>
    static Task<std::size_t> WhenAny(const Task<Ts>&... tasks) {
        return WhenAnyStates({tasks.State()...});
    }

  private:
    static Task<void> WhenAllStates(std::vector<std::shared_ptr<detail::TaskStateBase>> states);
    static Task<std::size_t> WhenAnyStates(
        std::vector<std::shared_ptr<detail::TaskStateBase>> states);
};

template <class T>
Task<std::vector<T>> Tasks::WhenAll(std::vector<Task<T>> tasks) {
    auto out = std::make_shared<detail::TaskState<std::vector<T>>>();
    if (tasks.empty()) {
        out->TrySucceed({});
        return Task<std::vector<T>>(out);
    }
    struct Gather {
        std::size_t remaining;
        std::vector<std::optional<T>> values;
        std::vector<std::exception_ptr> failures;
    };
    auto g = std::make_shared<Gather>();
    g->remaining = tasks.size();
    g->values.resize(tasks.size());
    g->failures.resize(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        auto state = tasks[i].State();
        if (!state) {  // an empty task counts as a default value
            g->values[i].emplace();
            --g->remaining;
            continue;
        }
        detail::TaskState<T>* raw = state.get();
        raw->OnCompleted([g, out, raw, i] {
            if (raw->failure)
                g->failures[i] = raw->failure;
            else
                g->values[i] = *raw->value;
            if (--g->remaining > 0)
                return;
            for (auto& f : g->failures)
                if (f) {
                    out->TryFail(f);
                    return;
                }
            std::vector<T> values;
            values.reserve(g->values.size());
            for (auto& v : g->values)
                values.push_back(std::move(*v));
            out->TrySucceed(std::move(values));
        });
    }
    if (g->remaining == 0 && !out->IsDone()) {
        std::vector<T> values;
        for (auto& v : g->values)
            values.push_back(std::move(*v));
        out->TrySucceed(std::move(values));
    }
    return Task<std::vector<T>>(out);
}

}  // namespace platform

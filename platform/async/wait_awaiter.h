// The awaiter of every frame-checked wait (frames, delays, predicates) and of the
// end-of-frame wait. Usable in tasks and routines alike; made by the Tasks functions.
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "platform/async/scheduler.h"
#include "platform/async/task.h"

namespace platform {

// Carries one wait through the steps of co_await: await_ready may settle it without suspending,
// await_suspend hands it to the scheduler, and await_resume turns the stored outcome into a return
// or an exception. Good for a single await, since suspending moves the request and predicate out.
class [[nodiscard]] WaitAwaiter {
  public:
    explicit WaitAwaiter(WaitRequest request, std::function<bool()> predicate = {})
        : request_(std::move(request)), predicate_(std::move(predicate)) {}

    bool await_ready() {
        // Checked first, so a cancelled token wins over a predicate that already holds, and the
        // predicate is not called.
        if (request_.token.IsCancellationRequested()) {
            result_.outcome = WaitOutcome::Canceled;
            return true;
        }
        // Frame and time waits have no early end of their own: even a wait of zero frames
        // suspends.
        if (request_.kind == WaitRequest::Kind::Predicate) {
            try {
                if (predicate_() != request_.whileMode) {
                    result_.outcome = WaitOutcome::Done;
                    return true;
                }
            } catch (...) {
                result_.outcome = WaitOutcome::Faulted;
                // Stored so that it leaves through await_resume, like the other outcomes.
                result_.failure = std::current_exception();
                return true;
            }
        }
        return false;
    }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        std::shared_ptr<detail::FrameState> f = detail::AwaitingFrame(h);
        // Read before f is moved from in the call below.
        Scheduler* s = f->scheduler;
        // The scheduler receives the address of result_, so this awaiter must stay in place until
        // the wait ends. Living in the suspended coroutine's frame gives it that.
        s->Wait(std::move(request_), std::move(predicate_), std::move(f), &result_);
    }
    void await_resume() const { RaiseOutcome(result_); }

    static void RaiseOutcome(const WaitResult& r) {
        switch (r.outcome) {
            case WaitOutcome::Canceled:
                throw OperationCanceledException();
            case WaitOutcome::TimedOut:
                throw TimeoutException();
            case WaitOutcome::Faulted:
                std::rethrow_exception(r.failure);
            default:
                break;
        }
    }

  private:
    WaitRequest request_;
    std::function<bool()> predicate_;
    WaitResult result_;
};

// Follows the same steps as WaitAwaiter but has no predicate, so only a cancelled token keeps it
// from suspending.
class [[nodiscard]] EndOfFrameAwaiter {
  public:
    explicit EndOfFrameAwaiter(CancellationToken token) : token_(std::move(token)) {}
    bool await_ready() {
        if (!token_.IsCancellationRequested())
            return false;
        result_.outcome = WaitOutcome::Canceled;
        return true;
    }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        std::shared_ptr<detail::FrameState> f = detail::AwaitingFrame(h);
        Scheduler* s = f->scheduler;
        s->WaitEndOfFrame(token_, std::move(f), &result_);
    }
    void await_resume() const { WaitAwaiter::RaiseOutcome(result_); }

  private:
    CancellationToken token_;
    WaitResult result_;
};

}  // namespace platform

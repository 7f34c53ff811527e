// Task<T>: the awaitable result of asynchronous work on the frame loop. A coroutine that
// returns Task<T> starts at once and runs synchronously up to its first wait; from then
// on it resumes only in the scheduler tick. Copies share one result, and a task may be
// awaited any number of times. A default-constructed Task is already completed.
//
//   Task<int> LoadAsync(CancellationToken token) {
//       co_await Tasks::Delay(0.5, token);
//       co_return 42;
//   }
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/async/cancellation_token.h"
#include "platform/async/delay_type.h"
#include "platform/async/scheduler.h"
#include "platform/async/task_exceptions.h"
#include "platform/async/task_state.h"
#include "platform/core/source_location.h"

namespace platform {

template <class T = void>
class Task;

namespace detail {

void LogForgottenFailure(const std::exception_ptr& failure, const SourceLocation& where);

template <class P>
std::shared_ptr<FrameState> AwaitingFrame(std::coroutine_handle<P> h) {
    std::shared_ptr<FrameState> f = h.promise().Frame();
    if (!f->scheduler)
        throw std::logic_error("no world is running to resume this coroutine");
    return f;
}

template <class T>
class TaskAwaiter {
  public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}
    bool await_ready() const noexcept { return !state_ || state_->IsDone(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        state_->AddWaiter(AwaitingFrame(h));
    }
    T await_resume() {
        if constexpr (std::is_void_v<T>) {
            if (state_)
                state_->RethrowIfFailed();
        } else {
            if (!state_) {
                if constexpr (std::is_default_constructible_v<T>)
                    return T{};
                else
                    throw std::logic_error("awaiting an empty task");
            }
            state_->RethrowIfFailed();
            if constexpr (std::is_copy_constructible_v<T>)
                return *state_->value;
            else
                return std::move(*state_->value);
        }
    }

  private:
    std::shared_ptr<TaskState<T>> state_;
};

template <class T>
class TaskPromiseBase {
  public:
    TaskPromiseBase() : state_(std::make_shared<TaskState<T>>()) {}
    ~TaskPromiseBase() {
        state_->handle = {};
        UnlinkFrame(*state_);
    }
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    Task<T> get_return_object() noexcept;
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { state_->TryFail(std::current_exception()); }
    std::shared_ptr<FrameState> Frame() const { return state_; }

  protected:
    template <class P>
    void Bind(P& self) {
        state_->handle = std::coroutine_handle<P>::from_promise(self);
        LinkFrame(*state_);
    }
    std::shared_ptr<TaskState<T>> state_;
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
  public:
    TaskPromise() { this->Bind(*this); }
    void return_value(T v) { this->state_->TrySucceed(std::move(v)); }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
  public:
    TaskPromise() { this->Bind(*this); }
    void return_void() { this->state_->TrySucceed(); }
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
  public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    TaskStatus Status() const { return state_ ? state_->status : TaskStatus::Succeeded; }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    std::exception_ptr Exception() const { return state_ ? state_->failure : nullptr; }

    // The value of a completed task; rethrows its failure; std::logic_error while pending.
    decltype(auto) Result() const {
        if (state_ && !state_->IsDone())
            throw std::logic_error("the task has not completed");
        if constexpr (std::is_void_v<T>) {
            if (state_)
                state_->RethrowIfFailed();
        } else {
            if (!state_)
                throw std::logic_error("an empty task has no result");
            state_->RethrowIfFailed();
            return static_cast<const T&>(*state_->value);
        }
    }

    // Lets the task run on unobserved: a failure (other than a cancellation) is logged as
    // an error with its type, message and the place Forget was called from.
    void Forget(SourceLocation where = SourceLocation::Current()) const {
        if (!state_)
            return;
        detail::TaskStateBase* s = state_.get();  // the state outlives its own callbacks
        state_->OnCompleted([s, where] {
            if (s->status == TaskStatus::Faulted)
                detail::LogForgottenFailure(s->failure, where);
        });
    }

    // A task that ends like this one, or with OperationCanceledException as soon as the
    // token is cancelled (this task itself keeps running).
    Task AttachExternalCancellation(const CancellationToken& token) const;
    // A task that ends like this one, or with TimeoutException once the time has passed.
    Task Timeout(double seconds, DelayType type = DelayType::Scaled) const;

    detail::TaskAwaiter<T> operator co_await() const noexcept {
        return detail::TaskAwaiter<T>(state_);
    }

    const std::shared_ptr<detail::TaskState<T>>& State() const { return state_; }
    bool operator==(const Task& o) const { return state_ == o.state_; }

  private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

namespace detail {

template <class T>
Task<T> TaskPromiseBase<T>::get_return_object() noexcept {
    return Task<T>(state_);
}

// Moves the outcome of a finished task into another state.
template <class T>
void CopyOutcome(const TaskState<T>& from, TaskState<T>& to) {
    if (from.failure) {
        to.TryFail(from.failure);
    } else if constexpr (std::is_void_v<T>) {
        to.TrySucceed();
    } else {
        to.TrySucceed(*from.value);
    }
}

}  // namespace detail

template <class T>
Task<T> Task<T>::AttachExternalCancellation(const CancellationToken& token) const {
    if (!token.CanBeCanceled() || IsCompleted())
        return *this;
    auto out = std::make_shared<detail::TaskState<T>>();
    auto reg = std::make_shared<CancellationRegistration>();
    std::weak_ptr<detail::TaskState<T>> weakOut = out;
    *reg = token.Register([weakOut] {
        if (auto o = weakOut.lock())
            o->TryFail(std::make_exception_ptr(OperationCanceledException()));
    });
    if (!out->IsDone()) {
        std::shared_ptr<detail::TaskState<T>> in = state_;
        detail::TaskState<T>* rawIn = in.get();
        in->OnCompleted([rawIn, weakOut, reg] {
            reg->Dispose();
            if (auto o = weakOut.lock())
                detail::CopyOutcome(*rawIn, *o);
        });
    }
    return Task(out);
}

template <class T>
Task<T> Task<T>::Timeout(double seconds, DelayType type) const {
    if (IsCompleted())
        return *this;
    auto out = std::make_shared<detail::TaskState<T>>();
    auto stopTimer = std::make_shared<detail::CancelState>();
    std::weak_ptr<detail::TaskState<T>> weakOut = out;
    Scheduler::Current().AddTimer(seconds, type, CancellationToken(stopTimer),
                                  [weakOut](WaitOutcome o) {
                                      if (o != WaitOutcome::Done)
                                          return;
                                      if (auto s = weakOut.lock())
                                          s->TryFail(std::make_exception_ptr(TimeoutException()));
                                  });
    detail::TaskState<T>* rawIn = state_.get();
    // The output keeps the input alive so that a time-out does not lose its result.
    state_->OnCompleted([rawIn, out, stopTimer] {
        stopTimer->Cancel();
        detail::CopyOutcome(*rawIn, *out);
    });
    return Task(out);
}

}  // namespace platform

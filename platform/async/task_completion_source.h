// A task completed by hand, once: the bridge from callback-style code (SDK answers) to
// awaiting code. The awaiting side resumes at the next scheduler tick, never inside the
// completing call. A second completion is refused. Copies share one task.
#pragma once

#include <exception>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/async/task.h"

namespace platform {

namespace detail {
void LogRefusedCompletion(std::string_view what);
}

template <class T = void>
class TaskCompletionSource {
  public:
    TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

    Task<T> GetTask() const { return Task<T>(state_); }
    bool IsCompleted() const { return state_->IsDone(); }

    // Each returns false, changing nothing, when the task has already completed.
    template <class... V>
    bool TrySetResult(V&&... value) {
        if constexpr (std::is_void_v<T>) {
            static_assert(sizeof...(V) == 0, "a void completion source takes no value");
            return state_->TrySucceed();
        } else {
            return state_->TrySucceed(T(std::forward<V>(value)...));
        }
    }
    bool TrySetException(std::exception_ptr failure) { return state_->TryFail(std::move(failure)); }
    template <class E>
    bool TrySetException(E failure) {
        return state_->TryFail(std::make_exception_ptr(std::move(failure)));
    }
    bool TrySetCanceled() {
        return state_->TryFail(std::make_exception_ptr(OperationCanceledException()));
    }

    // As the Try forms, but a refused completion is also logged as an error.
    template <class... V>
    bool SetResult(V&&... value) {
        return Refused(TrySetResult(std::forward<V>(value)...), "SetResult");
    }
    template <class E>
    bool SetException(E failure) {
        return Refused(TrySetException(std::move(failure)), "SetException");
    }
    bool SetCanceled() { return Refused(TrySetCanceled(), "SetCanceled"); }

  private:
    static bool Refused(bool accepted, std::string_view what) {
        if (!accepted)
            detail::LogRefusedCompletion(what);
        return accepted;
    }
    std::shared_ptr<detail::TaskState<T>> state_;
};

}  // namespace platform

// The shared result of one task: its status, value or failure, and what waits for it.
// Coroutine tasks keep their frame's life here too.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/async/frame_state.h"

namespace platform {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

namespace detail {

struct TaskStateBase : FrameState {
    struct Continuation {
        std::shared_ptr<FrameState> frame;  // a coroutine to resume at the next tick, or
        std::function<void()> callback;     // internal glue, called at once
    };

    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr failure;
    std::vector<Continuation> continuations;

    bool IsDone() const { return status != TaskStatus::Pending; }
    void AddWaiter(std::shared_ptr<FrameState> frame) {
        continuations.push_back(Continuation{std::move(frame), {}});
    }
    // Calls back at once when already done. Callbacks must not resume coroutines.
    void OnCompleted(std::function<void()> callback) {
        if (IsDone()) {
            callback();
            return;
        }
        continuations.push_back(Continuation{nullptr, std::move(callback)});
    }
    // False when it already ended.
    bool TryFail(std::exception_ptr e);
    void RethrowIfFailed() const {
        if (failure)
            std::rethrow_exception(failure);
    }

  protected:
    void Finish(TaskStatus s);
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
    bool TrySucceed(T v) {
        if (IsDone())
            return false;
        value.emplace(std::move(v));
        Finish(TaskStatus::Succeeded);
        return true;
    }
};

template <>
struct TaskState<void> : TaskStateBase {
    bool TrySucceed() {
        if (IsDone())
            return false;
        Finish(TaskStatus::Succeeded);
        return true;
    }
};

}  // namespace detail
}  // namespace platform

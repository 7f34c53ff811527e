/*
 * Ends a pending task once: the failure is stored before Finish sets the status and releases the
 * waiters, because callbacks run at once and read both.
 */
#include "platform/async/task_state.h"

#include "platform/async/task_exceptions.h"

namespace platform::detail {

bool TaskStateBase::TryFail(std::exception_ptr e) {
    if (IsDone())
        return false;
    failure = std::move(e);
    Finish(IsCancellation(failure) ? TaskStatus::Canceled : TaskStatus::Faulted);
    return true;
}

void TaskStateBase::Finish(TaskStatus s) {
    status = s;
    // Emptied before the loop, so callbacks that touch this state cannot disturb the iteration.
    std::vector<Continuation> run = std::move(continuations);
    continuations.clear();
    for (auto& c : run) {
        if (c.frame)
            Wake(std::move(c.frame));
        else if (c.callback)
            c.callback();
    }
}

}  // namespace platform::detail

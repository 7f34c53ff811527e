/*
 * Implements the reading side over one state, which tokens share and registrations refer to
 * weakly. Register stores a callback under a new id, Dispose removes it by that id, and Cancel
 * runs those still stored. Nothing here locks, so calls on one state must not overlap between
 * threads.
 */
#include "platform/async/cancellation_token.h"

#include <algorithm>

#include "platform/async/task_exceptions.h"
#include "platform/core/log.h"

namespace platform {

void CancellationRegistration::Dispose() {
    // Ids are incremented before use and so start at 1; 0 marks an empty or already disposed
    // registration.
    if (id_ == 0)
        return;
    if (auto s = state_.lock()) {
        auto& cbs = s->callbacks;
        auto it = std::find_if(cbs.begin(), cbs.end(), [this](auto& e) { return e.first == id_; });
        if (it != cbs.end())
            cbs.erase(it);
    }
    state_.reset();
    id_ = 0;
}

bool CancellationToken::IsCancellationRequested() const {
    return state_ && state_->canceled;
}

bool CancellationToken::CanBeCanceled() const {
    return state_ && (state_->canceled || !state_->disposed);
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested())
        throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_ || !callback)
        return {};
    if (state_->canceled) {
        callback();
        return {};
    }
    if (state_->disposed)
        return {};
    std::uint64_t id = ++state_->nextId;
    state_->callbacks.emplace_back(id, std::move(callback));
    return CancellationRegistration(state_, id);
}

namespace detail {

void CancelState::Cancel() {
    if (canceled)
        return;
    // Raised before the callbacks run, so one that cancels again returns at once.
    canceled = true;
    ++timerSerial;
    parentLinks.clear();
    // Moved out first, because a callback may dispose a registration and so alter the list during
    // the loop.
    auto run = std::move(callbacks);
    callbacks.clear();
    for (auto& [id, cb] : run) {
        try {
            cb();
        } catch (...) {
            Log::Errorf("A cancellation callback failed: {}",
                        DescribeFailure(std::current_exception()));
        }
    }
}

}  // namespace detail
}  // namespace platform

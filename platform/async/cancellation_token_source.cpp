/*
 * Implements the cancelling side over a state shared with the tokens. A delayed cancel is handed
 * to the scheduler with a serial number, which a newer delay, a cancel or a dispose makes stale.
 */
#include "platform/async/cancellation_token_source.h"

#include "platform/async/scheduler.h"
#include "platform/async/task_exceptions.h"

namespace platform {

CancellationTokenSource::CancellationTokenSource()
    : state_(std::make_shared<detail::CancelState>()) {}

CancellationToken CancellationTokenSource::Token() const {
    if (state_->disposed)
        throw ObjectDisposedException("CancellationTokenSource");
    return CancellationToken(state_);
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return state_->canceled;
}
bool CancellationTokenSource::IsDisposed() const {
    return state_->disposed;
}

void CancellationTokenSource::Cancel() {
    if (state_->disposed)
        throw ObjectDisposedException("CancellationTokenSource");
    state_->Cancel();
}

void CancellationTokenSource::CancelAfter(double seconds, DelayType type) {
    if (state_->disposed)
        throw ObjectDisposedException("CancellationTokenSource");
    if (state_->canceled)
        return;
    // Two calls on a new source get serials 1 and 2; the state then holds 2, so the first timer no
    // longer matches.
    std::uint64_t serial = ++state_->timerSerial;
    Scheduler::Current().CancelAfter(state_, serial, seconds, type);
}

void CancellationTokenSource::Dispose() {
    if (state_->disposed)
        return;
    state_->disposed = true;
    ++state_->timerSerial;
    // Destroying the links unregisters this source from its parents.
    state_->parentLinks.clear();
    state_->callbacks.clear();
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    const std::vector<CancellationToken>& parents) {
    CancellationTokenSource linked;
    // Weak, so that a long-lived parent's callback does not keep the linked state alive.
    std::weak_ptr<detail::CancelState> weak = linked.state_;
    for (const auto& parent : parents) {
        if (parent.IsCancellationRequested()) {
            // Cancel also drops the links made to earlier parents, and later ones need none.
            linked.state_->Cancel();
            break;
        }
        auto reg = parent.Register([weak] {
            if (auto s = weak.lock())
                s->Cancel();
        });
        linked.state_->parentLinks.push_back(std::move(reg));
    }
    return linked;
}

}  // namespace platform

/*
 * Ties a routine's coroutine frame to its host component. The Routine owns the frame until
 * Routines::Start marks the shared state as started; from then on the scheduler resumes and frees
 * it. The promise destructor is the common end for finishing, failing and being stopped: it
 * empties the handle, leaves the live list and wakes the waiters. A nested routine runs on its
 * parent's host, and its awaiter, which lives in the parent's frame, takes it down when the parent
 * goes.
 */
#include "platform/async/routine.h"

#include "platform/async/routines.h"
#include "platform/async/scheduler.h"
#include "platform/async/task_exceptions.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace platform {

namespace detail {

bool RoutineState::CanResume() const {
    Component* c = host.Get();
    return c && !c->IsDestroyRequested() && c->gameObject() && c->gameObject()->activeInHierarchy();
}

}  // namespace detail

Routine::promise_type::promise_type() : state_(std::make_shared<detail::RoutineState>()) {
    state_->handle = std::coroutine_handle<promise_type>::from_promise(*this);
}

Routine::promise_type::~promise_type() {
    state_->handle = {};
    detail::UnlinkFrame(*state_);
    auto waiters = std::move(state_->endWaiters);
    state_->endWaiters.clear();
    for (auto& w : waiters)
        detail::Wake(std::move(w));
}

Routine Routine::promise_type::get_return_object() noexcept {
    return Routine(state_);
}

// final_suspend does not suspend, so after this log the frame is freed and its waiters wake as on
// a normal end.
void Routine::promise_type::unhandled_exception() noexcept {
    Log::Errorf("Routine on '{}' failed: {}", state_->hostName,
                DescribeFailure(std::current_exception()));
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // Takes the old state along, so a frame held here that was never started is freed at the
        // end of the block.
        Routine dropped(std::move(*this));
        state_ = std::move(o.state_);
    }
    return *this;
}

Routine::~Routine() {
    if (state_ && !state_->started && state_->handle) {
        std::coroutine_handle<> h = state_->handle;
        h.destroy();
    }
}

Routine::NestedAwaiter Routine::operator co_await() && {
    return NestedAwaiter(std::move(*this));
}

bool Routine::NestedAwaiter::Suspend(const std::shared_ptr<detail::RoutineState>& parent) {
    // Start empties the routine it is given, so the child is kept here first to learn whether its
    // first run ended it. A refused start frees the frame too, and the parent then carries on
    // without suspending.
    child_ = routine_.state_;
    RoutineHandle h = Routines::Start(const_cast<Component*>(parent->rawHost), std::move(routine_));
    if (!child_->handle)
        return false;  // it ended during its first run
    if (parent->destroyRequested)
        return true;  // stopped meanwhile: freed on suspension
    child_->endWaiters.push_back(parent);
    return true;
}

Routine::NestedAwaiter::~NestedAwaiter() {
    if (child_ && child_->handle && child_->scheduler)
        child_->scheduler->DestroyFrame(*child_);
}

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && s->handle && !s->destroyRequested;
}

void RoutineHandle::Stop() const {
    auto s = state_.lock();
    if (s && s->handle && s->scheduler)
        s->scheduler->DestroyFrame(*s);
}

RoutineHandle Routines::Start(Component* host, Routine routine) {
    std::shared_ptr<detail::RoutineState> s = routine.state_;
    if (!s || !s->handle || s->started)
        return {};
    bool runnable = host && host->IsAlive() && !host->IsDestroyRequested() && host->gameObject() &&
                    host->gameObject()->activeInHierarchy();
    if (!runnable) {
        Log::Errorf("Routine could not start: the object '{}' is inactive or destroyed",
                    host && host->gameObject() ? host->name() : std::string("(none)"));
        return {};  // the routine is freed with its owner
    }
    Scheduler& sched = Scheduler::Current();
    s->host = Ref<Component>(host);
    s->rawHost = host;
    s->hostName = host->name();
    s->started = true;
    routine.state_.reset();
    // Linked and adopted before the first run, so that a wake-up or StopAll can already find the
    // routine during that run.
    sched.Link(*s);
    sched.AdoptHosted(s);
    sched.ResumeFrame(s);
    return RoutineHandle(s);
}

void Routines::Stop(const RoutineHandle& handle) {
    handle.Stop();
}

void Routines::StopAll(const Component* host) {
    if (Scheduler* s = Scheduler::TryCurrent())
        s->StopHosted(host);
}

std::size_t Routines::RunningCount(const Component* host) {
    Scheduler* s = Scheduler::TryCurrent();
    return s ? s->HostedCount(host) : 0;
}

}  // namespace platform

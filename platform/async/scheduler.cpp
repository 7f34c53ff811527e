/*
 * Resumes coroutine frames on the world's ticks and frees those left when the world goes. A wait
 * is queued with its frame and a place for the result; when it is over, the outcome is written
 * there and the frame runs on to its next wait or its end. Wake-ups from elsewhere pass through
 * Post and the ready queue. Resuming or destroying a frame runs coroutine code that may call back
 * in here, so the loops work on moved-out batches, copies or indexes.
 */
#include "platform/async/scheduler.h"

#include <algorithm>
#include <utility>

#include "platform/async/task_exceptions.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"

namespace platform {
namespace {

// The last scheduler looked up, so that making a coroutine does not search the world's
// services every time. Cleared when that scheduler goes.
World* gCachedWorld = nullptr;
Scheduler* gCachedScheduler = nullptr;

// Frame times are sums of float deltas: a delay of exactly one second must end on the
// frame that reaches it.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

namespace detail {

void Wake(std::shared_ptr<FrameState> frame) {
    if (!frame || !frame->handle || !frame->scheduler)
        return;
    Scheduler* s = frame->scheduler;
    s->Post(std::move(frame));
}

void LinkFrame(FrameState& frame) {
    if (Scheduler* s = Scheduler::TryCurrent())
        s->Link(frame);
}

void UnlinkFrame(FrameState& frame) {
    if (frame.scheduler)
        frame.scheduler->Unlink(frame);
}

}  // namespace detail

Scheduler::Scheduler(World& world) : world_(world) {
    gCachedWorld = &world;
    gCachedScheduler = this;
}

Scheduler::~Scheduler() {
    Shutdown();
    // Another world's scheduler may have been cached since; its entry must stay.
    if (gCachedScheduler == this) {
        gCachedScheduler = nullptr;
        gCachedWorld = nullptr;
    }
}

Scheduler& Scheduler::Current() {
    Scheduler* s = TryCurrent();
    if (!s)
        throw std::logic_error("no world is running: tasks and routines need one");
    return *s;
}

Scheduler* Scheduler::TryCurrent() {
    World* w = World::TryCurrent();
    if (!w)
        return nullptr;
    if (w == gCachedWorld && gCachedScheduler)
        return gCachedScheduler;
    Scheduler& s = w->Service<Scheduler>();
    gCachedWorld = w;
    gCachedScheduler = &s;
    return &s;
}

double Scheduler::Now(DelayType type) const {
    const TimeState& t = world_.Time();
    return type == DelayType::Scaled ? t.time : t.unscaledTime;
}

std::int64_t Scheduler::FrameCount() const {
    return world_.Time().frameCount;
}

// --- frames ---

void Scheduler::Link(detail::FrameState& f) {
    if (f.scheduler)
        return;
    f.scheduler = this;
    f.prevLive = nullptr;
    f.nextLive = liveHead_;
    if (liveHead_)
        liveHead_->prevLive = &f;
    liveHead_ = &f;
    ++liveCount_;
}

void Scheduler::Unlink(detail::FrameState& f) {
    if (f.scheduler != this)
        return;
    if (f.prevLive)
        f.prevLive->nextLive = f.nextLive;
    else if (liveHead_ == &f)
        liveHead_ = f.nextLive;
    if (f.nextLive)
        f.nextLive->prevLive = f.prevLive;
    f.prevLive = f.nextLive = nullptr;
    f.scheduler = nullptr;
    --liveCount_;
}

void Scheduler::Post(std::shared_ptr<detail::FrameState> frame) {
    if (shuttingDown_ || !frame || !frame->handle)
        return;
    ready_.push_back(std::move(frame));
}

// The caller's shared_ptr matters after resume(): a coroutine that ends destroys its promise and
// the reference held there, yet f.handle is still read to tell ending from suspending. A stop
// asked during the run is carried out once the frame has suspended.
void Scheduler::ResumeFrame(const std::shared_ptr<detail::FrameState>& frame) {
    detail::FrameState& f = *frame;
    if (!f.handle || shuttingDown_)
        return;
    if (f.hosted && !f.CanResume()) {
        DestroyFrame(f);
        return;
    }
    f.running = true;
    f.handle.resume();
    if (!f.handle)
        return;  // it ran to its end
    f.running = false;
    if (f.destroyRequested)
        DestroyFrame(f);
}

void Scheduler::DestroyFrame(detail::FrameState& frame) {
    if (!frame.handle)
        return;
    if (frame.running) {
        frame.destroyRequested = true;
        return;
    }
    // Destroying the promise may drop the last reference to this state, so frame is not touched
    // after destroy().
    std::coroutine_handle<> h = frame.handle;
    h.destroy();  // the promise clears the handle and unlinks the frame
}

void Scheduler::DrainReady() {
    // Read by index because a resumed frame may post others: they grow ready_ during the loop and
    // run in this same drain.
    while (readyHead_ < ready_.size()) {
        std::shared_ptr<detail::FrameState> f = std::move(ready_[readyHead_++]);
        ResumeFrame(f);
    }
    ready_.clear();
    readyHead_ = 0;
}

// --- waits ---

void Scheduler::Wait(WaitRequest request, std::function<bool()> predicate,
                     std::shared_ptr<detail::FrameState> frame, WaitResult* result) {
    // A wait begun during RunWaiters goes to incoming_, so waiting_ does not reallocate under the
    // pass and the new wait is first checked on the next tick.
    std::vector<Waiter>& list = checkingWaits_ ? incoming_ : waiting_;
    Waiter& w = list.emplace_back();
    w.frame = std::move(frame);
    w.result = result;
    w.token = request.token.State();
    if (request.kind == WaitRequest::Kind::Predicate)
        w.predicate = std::make_unique<std::function<bool()>>(std::move(predicate));
    // A wait for 2 frames begun on frame 5 ends on frame 7; a negative count acts as 0. For a
    // predicate, untilTime is filled in but not read.
    if (request.kind == WaitRequest::Kind::Frames)
        w.untilFrame = FrameCount() + std::max(request.frames, 0);
    else
        w.untilTime = Now(request.timeType) + request.seconds;
    w.timeoutAt = request.hasTimeout ? Now(request.timeoutType) + request.timeoutSeconds : 0;
    w.kind = request.kind;
    w.timeType = request.timeType;
    w.timeoutType = request.timeoutType;
    w.whileMode = request.whileMode;
    w.hasTimeout = request.hasTimeout;
}

void Scheduler::WaitEndOfFrame(CancellationToken token, std::shared_ptr<detail::FrameState> frame,
                               WaitResult* result) {
    endOfFrame_.push_back(EndWait{std::move(frame), result, std::move(token)});
}

void Scheduler::AddTimer(double seconds, DelayType type, CancellationToken token,
                         std::function<void(WaitOutcome)> done) {
    if (shuttingDown_)
        return;
    timers_.push_back(Timer{Now(type) + seconds, type, std::move(token), std::move(done)});
}

void Scheduler::CancelAfter(std::shared_ptr<detail::CancelState> state, std::uint64_t serial,
                            double seconds, DelayType type) {
    // The timer does not keep the state alive, and the serial makes an outdated timer harmless:
    // armed with serial 1, it does nothing once the state's timerSerial is 2.
    std::weak_ptr<detail::CancelState> weak = state;
    AddTimer(seconds, type, {}, [weak, serial](WaitOutcome) {
        auto s = weak.lock();
        if (s && !s->disposed && s->timerSerial == serial)
            s->Cancel();
    });
}

// The order decides ties: cancellation wins over a finished wait, and a finished wait over a
// time-out reached on the same tick. A cancelled wait's predicate is not called.
WaitOutcome Scheduler::Evaluate(const Waiter& w, const Clock& now, std::exception_ptr& failure) {
    if (w.token && w.token->canceled)
        return WaitOutcome::Canceled;
    switch (w.kind) {
        case WaitRequest::Kind::Frames:
            if (now.frame >= w.untilFrame)
                return WaitOutcome::Done;
            break;
        case WaitRequest::Kind::Time:
            // Due at 1.0 with the clock at 0.9999995: adding 1e-6 gives 1.0000005, so the wait
            // ends on this frame and not one later.
            if (now.Now(w.timeType) + kTimeEpsilon >= w.untilTime)
                return WaitOutcome::Done;
            break;
        case WaitRequest::Kind::Predicate: {
            bool holds = false;
            try {
                holds = (*w.predicate)();
            } catch (...) {
                failure = std::current_exception();
                return WaitOutcome::Faulted;
            }
            // Wait-until has whileMode false and ends when the predicate is true; wait-while has
            // it true and ends when the predicate is false.
            if (holds != w.whileMode)
                return WaitOutcome::Done;
            break;
        }
    }
    if (w.hasTimeout && now.Now(w.timeoutType) + kTimeEpsilon >= w.timeoutAt)
        return WaitOutcome::TimedOut;
    return WaitOutcome::Pending;
}

void Scheduler::RunTimers() {
    if (timers_.empty())
        return;
    // Callbacks may add timers, so the loop runs over a moved-out list. Additions land in timers_,
    // are first looked at on the next tick, and go behind the kept ones.
    std::vector<Timer> current = std::move(timers_);
    timers_.clear();
    std::vector<Timer> kept;
    for (auto& t : current) {
        WaitOutcome o = WaitOutcome::Pending;
        if (t.token.IsCancellationRequested())
            o = WaitOutcome::Canceled;
        else if (Now(t.type) + kTimeEpsilon >= t.due)
            o = WaitOutcome::Done;
        if (o == WaitOutcome::Pending) {
            kept.push_back(std::move(t));
            continue;
        }
        t.done(o);
    }
    for (auto& t : timers_)
        kept.push_back(std::move(t));
    timers_ = std::move(kept);
}

void Scheduler::RunWaiters() {
    const TimeState& t = world_.Time();
    const Clock now{t.frameCount, t.time, t.unscaledTime};
    // Checked in place; waits that end are dropped and the rest close up, keeping order.
    checkingWaits_ = true;
    // The next free slot. With four waits of which the second is over, the third moves to slot 1
    // and the fourth to slot 2, and the list is cut to 3.
    std::size_t kept = 0;
    const std::size_t count = waiting_.size();
    std::size_t i = 0;
    for (; i < count && !shuttingDown_; ++i) {
        Waiter& w = waiting_[i];
        if (!w.frame->handle)
            continue;  // the frame was freed while it waited
        std::exception_ptr failure;
        WaitOutcome o = Evaluate(w, now, failure);
        if (o == WaitOutcome::Pending) {
            if (kept != i)
                waiting_[kept] = std::move(w);
            ++kept;
            continue;
        }
        // The result lives in the waiting frame, so it is written while that frame is still
        // suspended; the resume may end the frame.
        w.result->outcome = o;
        w.result->failure = std::move(failure);
        std::shared_ptr<detail::FrameState> f = std::move(w.frame);
        ResumeFrame(f);
        if (readyHead_ < ready_.size())
            DrainReady();
    }
    for (; i < count; ++i) {  // stopped early by a shutdown
        if (kept != i)
            waiting_[kept] = std::move(waiting_[i]);
        ++kept;
    }
    waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(kept), waiting_.end());
    checkingWaits_ = false;
    // Waits that began during this pass come after the ones still waiting.
    if (waiting_.empty()) {
        waiting_.swap(incoming_);
    } else if (!incoming_.empty()) {
        for (auto& w : incoming_)
            waiting_.push_back(std::move(w));
        incoming_.clear();
    }
}

// --- owners and hosts ---

CancellationToken Scheduler::TokenOnDestroy(const Object* owner) {
    // A missing or dead owner gets a token that is already cancelled and is not recorded in
    // owners_.
    if (!owner || !owner->IsAlive()) {
        auto dead = std::make_shared<detail::CancelState>();
        dead->canceled = true;
        return CancellationToken(dead);
    }
    ObjectId id = owner->Id();
    // Index 3 with generation 2 gives 3 * 2^32 + 2 = 12884901890, so the same index with another
    // generation has its own entry and token.
    std::uint64_t key = (std::uint64_t(id.index) << 32) | id.generation;
    auto it = owners_.find(key);
    if (it == owners_.end())
        it = owners_.emplace(key, OwnerWatch{id, std::make_shared<detail::CancelState>()}).first;
    return CancellationToken(it->second.state);
}

void Scheduler::CheckOwners() {
    if (owners_.empty())
        return;
    // Cancelling waits until the walk is over, so that code it sets off can call TokenOnDestroy
    // and add to owners_ without upsetting the iterator.
    std::vector<std::shared_ptr<detail::CancelState>> dead;
    for (auto it = owners_.begin(); it != owners_.end();) {
        if (!Object::IsLive(it->second.id)) {
            dead.push_back(std::move(it->second.state));
            it = owners_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& s : dead)
        s->Cancel();
}

void Scheduler::AdoptHosted(std::shared_ptr<detail::FrameState> frame) {
    hosted_.push_back(std::move(frame));
}

void Scheduler::SweepHosted() {
    // Destroying a frame runs its locals' destructors, which may start routines and grow hosted_.
    // The index and the copied pointer stay valid through that; ended frames are erased after the
    // loop.
    for (std::size_t i = 0; i < hosted_.size(); ++i) {
        std::shared_ptr<detail::FrameState> f = hosted_[i];
        if (f->handle && !f->running && !f->CanResume())
            DestroyFrame(*f);  // hosted frames only
    }
    std::erase_if(hosted_, [](const auto& f) { return !f->handle; });
}

void Scheduler::StopHosted(const void* host) {
    // A nested routine shares its parent's host, so both can match. Destroying the parent frees
    // the child too; the copy keeps the child's state readable, and DestroyFrame returns at its
    // empty handle.
    std::vector<std::shared_ptr<detail::FrameState>> matching;
    for (auto& f : hosted_)
        if (f->handle && f->Host() == host)
            matching.push_back(f);
    for (auto& f : matching)
        DestroyFrame(*f);
}

std::size_t Scheduler::HostedCount(const void* host) const {
    std::size_t n = 0;
    for (auto& f : hosted_)
        if (f->handle && !f->destroyRequested && f->Host() == host)
            ++n;
    return n;
}

// --- frame phases ---

void Scheduler::OnSchedulerTick() {
    if (shuttingDown_)
        return;
    SweepHosted();
    // Owners and timers come before DrainReady so that frames posted by a cancellation or a timer
    // resume on this tick.
    CheckOwners();
    RunTimers();
    DrainReady();
    RunWaiters();
}

void Scheduler::OnEndOfFrame() {
    if (shuttingDown_)
        return;
    // Objects destroyed this frame are gone now: their routines and owner tokens end
    // before the frame is over, while the objects' memory is still there.
    CheckOwners();
    SweepHosted();
    if (endOfFrame_.empty())
        return;
    // A frame that asks for the end of the frame again while the batch runs lands in the emptied
    // list and waits for the next one.
    std::vector<EndWait> batch = std::move(endOfFrame_);
    endOfFrame_.clear();
    for (auto& e : batch) {
        if (!e.frame->handle)
            continue;
        e.result->outcome =
            e.token.IsCancellationRequested() ? WaitOutcome::Canceled : WaitOutcome::Done;
        ResumeFrame(e.frame);
    }
}

void Scheduler::OnWorldShutdown() {
    Shutdown();
}

void Scheduler::Shutdown() {
    // Set first: from here Post, AddTimer and ResumeFrame do nothing, so destructors run below
    // cannot set coroutines going again.
    shuttingDown_ = true;
    waiting_.clear();
    incoming_.clear();
    timers_.clear();
    endOfFrame_.clear();
    ready_.clear();
    readyHead_ = 0;
    hosted_.clear();
    owners_.clear();
    // Frames still waiting are freed here, their locals with them. Freeing one may free
    // others (or make new ones); keep going until none is left.
    while (liveHead_) {
        detail::FrameState* f = liveHead_;
        if (f->handle && !f->running) {
            std::coroutine_handle<> h = f->handle;
            h.destroy();
        }
        // A destroyed frame has unlinked itself by now. One still at the head is taken off here,
        // or the loop would not move on.
        if (liveHead_ == f)
            Unlink(*f);
    }
}

}  // namespace platform

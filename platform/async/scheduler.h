// The frame scheduler of one world: resumes the tasks and routines whose wait is over
// in the scheduler tick, end-of-frame waits at the end of the frame, and frees every
// coroutine frame still waiting when the world goes away.
//
// Order within one tick:
//   1. routines whose host was destroyed or deactivated end (their locals are freed);
//   2. owner tokens of destroyed objects cancel; cancel-after and time-out timers fire;
//   3. continuations posted since the last tick resume, in posting order;
//   4. waits (frames, delays, predicates) are checked in the order they began; each one
//      that is over resumes at once, followed by whatever its resumption completed.
// Work completed outside the tick (a completion source set from a callback) resumes its
// awaiters at the next tick, never inside the completing call.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/async/cancellation_token.h"
#include "platform/async/delay_type.h"
#include "platform/async/frame_state.h"
#include "platform/core/object.h"
#include "platform/core/world_service.h"

namespace platform {

class World;
class Object;

enum class WaitOutcome { Pending, Done, Canceled, TimedOut, Faulted };

struct WaitResult {
    WaitOutcome outcome = WaitOutcome::Pending;
    std::exception_ptr failure;  // a predicate that threw
};

// What one frame-checked wait waits for.
struct WaitRequest {
    enum class Kind : std::uint8_t { Frames, Time, Predicate };
    Kind kind = Kind::Frames;
    int frames = 1;
    double seconds = 0;
    DelayType timeType = DelayType::Scaled;
    bool whileMode = false;  // wait while the predicate holds
    bool hasTimeout = false;
    double timeoutSeconds = 0;
    DelayType timeoutType = DelayType::Scaled;
    CancellationToken token;
};

class Scheduler final : public WorldService {
  public:
    explicit Scheduler(World& world);
    ~Scheduler() override;

    // The scheduler of the current world, made on first use.
    static Scheduler& Current();
    // Null when no world is running.
    static Scheduler* TryCurrent();

    void OnSchedulerTick() override;
    void OnEndOfFrame() override;
    void OnWorldShutdown() override;

    // --- used by the awaiters, task and routine types ---
    // The scheduler keeps what the wait needs (the token and the predicate, moved in),
    // so nothing it checks lives in the waiting frame; only the result is written there,
    // just before the frame resumes.
    void Wait(WaitRequest request, std::function<bool()> predicate,
              std::shared_ptr<detail::FrameState> frame, WaitResult* result);
    void WaitEndOfFrame(CancellationToken token, std::shared_ptr<detail::FrameState> frame,
                        WaitResult* result);
    // Calls done(Done) once the time has passed, or done(Canceled) when the token cancels.
    void AddTimer(double seconds, DelayType type, CancellationToken token,
                  std::function<void(WaitOutcome)> done);
    void Post(std::shared_ptr<detail::FrameState> frame);
    // The caller keeps the frame state alive for the call.
    void ResumeFrame(const std::shared_ptr<detail::FrameState>& frame);
    // Frees a suspended frame; one that is running is freed when it next suspends.
    void DestroyFrame(detail::FrameState& frame);
    void Link(detail::FrameState& frame);
    void Unlink(detail::FrameState& frame);
    void CancelAfter(std::shared_ptr<detail::CancelState> state, std::uint64_t serial,
                     double seconds, DelayType type);
    // Hosted frames (routines) end when their host can no longer run them.
    void AdoptHosted(std::shared_ptr<detail::FrameState> frame);
    void StopHosted(const void* host);
    std::size_t HostedCount(const void* host) const;

    // A token cancelled when the object is destroyed; one shared token per object.
    CancellationToken TokenOnDestroy(const Object* owner);

    double Now(DelayType type) const;
    std::int64_t FrameCount() const;
    bool IsShuttingDown() const { return shuttingDown_; }
    std::size_t LiveFrameCount() const { return liveCount_; }
    std::size_t WaitingCount() const {
        return waiting_.size() + incoming_.size() + endOfFrame_.size();
    }

  private:
    // Walked every tick, so kept small: the predicate sits behind a pointer.
    struct Waiter {
        std::shared_ptr<detail::FrameState> frame;
        WaitResult* result;
        std::shared_ptr<detail::CancelState> token;
        std::unique_ptr<std::function<bool()>> predicate;
        union {
            std::int64_t untilFrame;
            double untilTime;
        };
        double timeoutAt;
        WaitRequest::Kind kind;
        DelayType timeType;
        DelayType timeoutType;
        bool whileMode;
        bool hasTimeout;
    };
    struct Timer {
        double due;
        DelayType type;
        CancellationToken token;
        std::function<void(WaitOutcome)> done;
    };
    struct EndWait {
        std::shared_ptr<detail::FrameState> frame;
        WaitResult* result;
        CancellationToken token;
    };
    struct OwnerWatch {
        ObjectId id;
        std::shared_ptr<detail::CancelState> state;
    };

    struct Clock {
        std::int64_t frame;
        double scaled;
        double unscaled;
        double Now(DelayType t) const { return t == DelayType::Scaled ? scaled : unscaled; }
    };
    WaitOutcome Evaluate(const Waiter& w, const Clock& now, std::exception_ptr& failure);
    void SweepHosted();
    void CheckOwners();
    void RunTimers();
    void RunWaiters();
    void DrainReady();
    void Shutdown();

    World& world_;
    std::vector<Waiter> waiting_;
    std::vector<Waiter> incoming_;  // waits begun while waiting_ is being checked
    bool checkingWaits_ = false;
    std::vector<Timer> timers_;
    std::vector<EndWait> endOfFrame_;
    std::vector<std::shared_ptr<detail::FrameState>> ready_;
    std::size_t readyHead_ = 0;
    std::vector<std::shared_ptr<detail::FrameState>> hosted_;
    std::unordered_map<std::uint64_t, OwnerWatch> owners_;  // by packed ObjectId
    detail::FrameState* liveHead_ = nullptr;
    std::size_t liveCount_ = 0;
    bool shuttingDown_ = false;
};

}  // namespace platform

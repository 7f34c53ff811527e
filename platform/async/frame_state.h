// The life of one coroutine frame as seen by whatever will wake it: the handle reads
// empty once the frame is gone, so a late wake-up does nothing.
#pragma once

#include <coroutine>
#include <memory>

namespace platform {
class Scheduler;
}

namespace platform::detail {

struct FrameState {
    FrameState() = default;
    FrameState(const FrameState&) = delete;
    FrameState& operator=(const FrameState&) = delete;
    virtual ~FrameState() = default;

    // False when the frame must end instead of resuming (a routine whose host is gone).
    virtual bool CanResume() const { return true; }
    // The component a hosted frame (a routine) runs on; null for tasks.
    virtual const void* Host() const { return nullptr; }

    std::coroutine_handle<> handle;  // empty once the frame is destroyed
    Scheduler* scheduler = nullptr;  // the scheduler that resumes and finally frees it
    FrameState* prevLive = nullptr;  // the scheduler's list of live frames
    FrameState* nextLive = nullptr;
    bool hosted = false;  // asks CanResume before every resumption
    bool running = false;
    bool destroyRequested = false;  // stop asked while it ran: freed when it suspends
};

// Resumes the frame at its scheduler's next tick (this tick when it is ticking).
void Wake(std::shared_ptr<FrameState> frame);
// Joins the frame to the current world's scheduler, which frees it with the world.
void LinkFrame(FrameState& frame);
void UnlinkFrame(FrameState& frame);

}  // namespace platform::detail

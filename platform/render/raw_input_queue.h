// Pointer and key events as the window reported them, waiting for the input layer to
// drain them at the start of the frame. Positions are screen pixels, bottom-left
// origin; timestamps are the world's monotonic clock when the event was polled.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/world_service.h"

namespace platform {

enum class RawInputType : std::uint8_t { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };

struct RawInputEvent {
    RawInputType type = RawInputType::PointerDown;
    int pointerId = 0;  // 0: the mouse; fingers from 1 on
    Vector2 position;   // screen pixels, bottom-left origin (pointer events)
    int key = 0;        // SDL key code (key events)
    std::int64_t timestampNanoseconds = 0;
};

class RawInputQueue : public WorldService {
  public:
    void Push(const RawInputEvent& e) { events_.push_back(e); }
    // Everything queued so far, oldest first; the queue is left empty.
    std::vector<RawInputEvent> Drain() {
        std::vector<RawInputEvent> out;
        out.swap(events_);
        return out;
    }
    bool empty() const { return events_.empty(); }
    std::size_t size() const { return events_.size(); }

  private:
    std::vector<RawInputEvent> events_;
};

}  // namespace platform

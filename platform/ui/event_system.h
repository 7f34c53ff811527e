// Routes fingers to the UI: it listens to the input layer's pointer signal, which comes
// before every other finger event; a tap
// that lands on a UI raycast target is the UI's, anything else falls through to the
// world. Also answers whether a finger is over the UI, for gameplay that ignores those.
//
// Screen positions are pixels with the origin at the bottom left (y up).
#pragma once

#include <map>
#include <vector>

#include "platform/core/connection.h"
#include "platform/core/math.h"
#include "platform/core/world_service.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/ui_raycast_result.h"

namespace platform {

class InputSystem;
class World;

class EventSystem : public WorldService {
  public:
    explicit EventSystem(World& world);
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The event system of the current world (made on first use).
    static EventSystem& Current();

    // One finger event. Returns true when the UI took it: a press that hit a UI raycast
    // target, and every later move and release of that finger. A press that hits no UI
    // element returns false (and so do its moves and release): the world's to handle.
    bool ProcessPointer(PointerPhase phase, Vector2 screenPosition, int fingerId, double timestamp);

    // Whether the finger's last known position is over a UI raycast target. Stays
    // readable after the finger lifts, until the same finger goes down again.
    bool IsPointerOverUI(int fingerId) const;
    // Whether a UI raycast target lies under the screen point now.
    bool IsPointerOverUI(Vector2 screenPosition);

    // UI raycast targets under the point, top-most first.
    std::vector<UiRaycastResult> RaycastAll(Vector2 screenPosition);
    GameObject* RaycastTop(Vector2 screenPosition);

    // Movement in pixels before a press turns into a drag.
    float dragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float px) { dragThreshold_ = px < 0 ? 0 : px; }
    // Seconds within which a second tap on the same object counts as a repeat.
    float multiTapTime() const { return multiTapTime_; }

    // The state of a finger that is down (or was last), or null.
    const PointerEventData* Pointer(int fingerId) const;
    // Releases every finger without clicks, as when the application loses focus.
    void CancelAll();

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

  private:
    struct Finger {
        PointerEventData data;
        bool down = false;
        bool overUI = false;
        bool tookByUI = false;
        Ref<GameObject> lastPress;
    };
    void Press(Finger& f);
    void Move(Finger& f);
    void Release(Finger& f, bool cancelled);
    void UpdateHover(Finger& f, GameObject* over);

    World& world_;
    // Made before this service (its constructor asks for it), so it is destroyed after.
    InputSystem& input_;
    Connection pointer_;
    std::map<int, Finger> fingers_;
    float dragThreshold_ = 10;
    float multiTapTime_ = 0.3f;
};

}  // namespace platform

/*
 * Turns raw finger events into handler calls on UI objects. Each signal from the input layer
 * enters ProcessPointer, which picks the finger's record and hands it to Press, Move or Release.
 * These raycast for the top object, search upwards for one that handles the event, and call its
 * components. The record outlives the release, because repeated taps and later queries about the
 * finger read it. A finger must be down before its moves and release reach any handler.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/ui_system.h"

namespace platform {
namespace {

// The first object from `go` up whose live components include an H.
template <class H>
GameObject* FindHandlerObject(GameObject* go) {
    // Objects without a live H are passed over, so a press on a label can reach the button that
    // holds it.
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        for (auto& c : t->gameObject()->components()) {
            if (c->IsDestroyRequested() || !c->isActiveAndEnabled())
                continue;
            if (dynamic_cast<H*>(c.get()))
                return t->gameObject();
        }
    }
    return nullptr;
}

// Calls every H on the object; handlers may change the hierarchy, so they are gathered
// first and each is checked again before its call.
template <class H, class Fn>
bool Execute(GameObject* go, Fn&& fn) {
    if (!go || !go->IsAlive())
        return false;
    std::vector<Ref<Component>> targets;
    for (auto& c : go->components())
        if (dynamic_cast<H*>(c.get()))
            targets.emplace_back(c.get());
    bool any = false;
    for (auto& r : targets) {
        Component* c = r.Get();
        if (!c || c->IsDestroyRequested() || !c->isActiveAndEnabled())
            continue;
        fn(*dynamic_cast<H*>(c));
        any = true;
    }
    return any;
}

// Only the nearest object with a handler is called, not those above it. It is returned so that
// Press can remember it as the pressed object.
template <class H, class Fn>
GameObject* ExecuteHierarchy(GameObject* from, Fn&& fn) {
    GameObject* target = FindHandlerObject<H>(from);
    if (target)
        Execute<H>(target, fn);
    return target;
}

std::vector<GameObject*> Chain(GameObject* go) {
    std::vector<GameObject*> out;
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        out.push_back(t->gameObject());
    return out;
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world), input_(world.Service<InputSystem>()) {
    pointer_ = input_.OnPointer().Connect([this](PointerSignal& s) {
        // The order matters: ProcessPointer updates the flag that IsPointerOverUI reads on the
        // next line.
        s.taken = ProcessPointer(s.phase, s.screenPosition, s.fingerId, s.timestamp);
        s.over = IsPointerOverUI(s.fingerId);
    });
}

EventSystem::~EventSystem() = default;

EventSystem& EventSystem::Current() {
    return World::Current().Service<EventSystem>();
}

std::vector<UiRaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) {
    return world_.Service<UiSystem>().Raycast(screenPosition);
}

GameObject* EventSystem::RaycastTop(Vector2 screenPosition) {
    auto hits = RaycastAll(screenPosition);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

// Reads a stored flag without a new raycast, so UI that appears under a resting finger goes
// unnoticed until that finger's next event. An unknown finger gives false.
bool EventSystem::IsPointerOverUI(int fingerId) const {
    auto it = fingers_.find(fingerId);
    return it != fingers_.end() && it->second.overUI;
}

bool EventSystem::IsPointerOverUI(Vector2 screenPosition) {
    return RaycastTop(screenPosition) != nullptr;
}

// Records are not erased, so the pointer stays valid as long as this service, but its contents
// change with the finger's next event.
const PointerEventData* EventSystem::Pointer(int fingerId) const {
    auto it = fingers_.find(fingerId);
    return it == fingers_.end() ? nullptr : &it->second.data;
}

bool EventSystem::ProcessPointer(PointerPhase phase, Vector2 screenPosition, int fingerId,
                                 double timestamp) {
    // The first event of a finger creates its record. A std::map keeps this reference valid even
    // if a handler leads to another finger being added.
    Finger& f = fingers_[fingerId];
    PointerEventData& d = f.data;
    d.fingerId = fingerId;
    d.used = false;
    switch (phase) {
        case PointerPhase::Down:
            if (f.down)
                Release(f, true);  // a lost release: end the old press quietly
            d.delta = {};
            d.position = screenPosition;
            d.timestamp = timestamp;
            Press(f);
            return f.tookByUI;
        case PointerPhase::Move:
            d.delta = screenPosition - d.position;
            d.position = screenPosition;
            d.timestamp = timestamp;
            // A move without a press only refreshes the over-UI flag; no enter or exit handlers
            // run and the world keeps the event.
            if (!f.down) {
                f.overUI = RaycastTop(screenPosition) != nullptr;
                return false;
            }
            Move(f);
            return f.tookByUI;
        case PointerPhase::Up:
        case PointerPhase::Cancel: {
            // After CancelAll has released a finger, its real release arrives here and is ignored,
            // so handlers do not hear of it twice.
            if (!f.down)
                return false;
            d.delta = screenPosition - d.position;
            d.position = screenPosition;
            d.timestamp = timestamp;
            bool took = f.tookByUI;
            Release(f, phase == PointerPhase::Cancel);
            return took;
        }
    }
    return false;
}

void EventSystem::Press(Finger& f) {
    PointerEventData& d = f.data;
    f.down = true;
    d.pressPosition = d.position;
    d.pressTimestamp = d.timestamp;
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    GameObject* over = RaycastTop(d.position);
    f.overUI = over != nullptr;
    f.tookByUI = over != nullptr;
    UpdateHover(f, over);
    // A press that misses the UI clears the old targets, leaving later moves and the release
    // nothing to call. Its release also stores a null last press, which breaks a run of taps.
    if (!over) {
        d.pointerPress.Reset();
        d.rawPointerPress.Reset();
        d.pointerDrag.Reset();
        return;
    }
    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // A control that handles only clicks still has to be recorded as pressed, or Release would
    // have nothing to compare with its click target.
    if (!pressed)
        pressed = FindHandlerObject<IPointerClickHandler>(over);
    // The time runs from press to press. With the default 0.3 s, presses on one object at 1.0, 1.2
    // and 1.6 count as 1, 2 and 1 again.
    if (pressed && pressed == f.lastPress.Get() && d.timestamp - d.clickTime < multiTapTime_)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = d.timestamp;
    d.pointerPress = pressed;
    d.rawPointerPress = over;
    // The drag target is searched for separately and may lie above the pressed object, like a
    // scrolling area around a button.
    d.pointerDrag = FindHandlerObject<IDragHandler>(over);
    if (GameObject* drag = d.pointerDrag.Get())
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Move(Finger& f) {
    PointerEventData& d = f.data;
    GameObject* over = RaycastTop(d.position);
    f.overUI = over != nullptr;
    UpdateHover(f, over);
    GameObject* drag = d.pointerDrag.Get();
    if (!drag)
        return;
    if (!d.dragging) {
        // Measured in a straight line from the press, not along the path. At the default threshold
        // of 10, an offset of (6, 8) is exactly 10 and starts the drag.
        float moved = (d.position - d.pressPosition).Magnitude();
        if (d.useDragThreshold && moved < dragThreshold_)
            return;
        // The dragging flag is still false during this call. The same move then also delivers the
        // first OnDrag.
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        // The drag takes over: the pressed control is released without a click.
        if (GameObject* pressed = d.pointerPress.Get(); pressed != drag) {
            // The pressed object may be null, in which case Execute does nothing. When the pressed
            // object is the drag target itself, this block is skipped, so it can still be clicked
            // on release.
            Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress.Reset();
            d.rawPointerPress.Reset();
        }
    }
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(Finger& f, bool cancelled) {
    PointerEventData& d = f.data;
    // A cancelled release has no object under it, which rules out a click and leaves the over-UI
    // flag false.
    GameObject* over = cancelled ? nullptr : RaycastTop(d.position);
    if (GameObject* pressed = d.pointerPress.Get()) {
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        // A click needs the finger to lift over something whose nearest click handler is the
        // pressed object. Sliding off and back still clicks, unless a drag has taken the press
        // away.
        GameObject* clickTarget = FindHandlerObject<IPointerClickHandler>(over);
        if (!cancelled && d.eligibleForClick && pressed == clickTarget)
            Execute<IPointerClickHandler>(pressed,
                                          [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (GameObject* drag = d.pointerDrag.Get(); drag && d.dragging)
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    // Cleared only after the calls above, so the up and click handlers can still see that a drag
    // was in progress.
    d.eligibleForClick = false;
    d.dragging = false;
    d.pointerDrag.Reset();
    d.rawPointerPress.Reset();
    // Kept so that a quick second tap on the same object counts as a repeat.
    f.lastPress = d.pointerPress;
    d.pointerPress.Reset();
    // A lifted finger hovers over nothing, so everything it had entered gets its exit call.
    UpdateHover(f, nullptr);
    f.down = false;
    f.overUI = over != nullptr;
}

void EventSystem::UpdateHover(Finger& f, GameObject* over) {
    PointerEventData& d = f.data;
    GameObject* old = d.pointerEnter.Get();
    if (old == over)
        return;
    // Only the difference between the two chains is told. Moving between two buttons on one panel
    // exits the first and enters the second, while the panel, being in both chains, hears nothing.
    auto oldChain = Chain(old);
    auto newChain = Chain(over);
    // Set before the handlers run, so exit handlers already see the new object. Exits all come
    // before enters.
    d.pointerEnter = over;
    for (GameObject* g : oldChain)
        if (std::find(newChain.begin(), newChain.end(), g) == newChain.end())
            Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    for (GameObject* g : newChain)
        if (std::find(oldChain.begin(), oldChain.end(), g) == oldChain.end())
            Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void EventSystem::CancelAll() {
    for (auto& [id, f] : fingers_)
        if (f.down)
            Release(f, true);
}

// The releases may not arrive once the application is paused, so presses end here. If focus is
// lost as well, the second call finds no finger down.
void EventSystem::OnApplicationPause(bool paused) {
    if (paused)
        CancelAll();
}

void EventSystem::OnApplicationFocus(bool focused) {
    if (!focused)
        CancelAll();
}

}  // namespace platform
